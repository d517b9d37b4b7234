#pragma once
// What picking up a cash pile looks like: a coin flies from the pile to the goal bar while "+N"
// (the gold) and "+M XP" (the experience) rise from the pile and fade. A few flights can be under
// way at once (children of its object, reused in turn), so quick taps each show. One per level
// (the object "CashPickupEffect"); the piles find it by name.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class CashPickupEffect : public engine::Behaviour<CashPickupEffect> {
public:
    static constexpr std::string_view kTypeName = "CashPickupEffect";
    static constexpr std::string_view kObjectName = "CashPickupEffect";
    static constexpr float kFlightSeconds = 0.55f;
    static constexpr float kWordsSeconds = 1.0f;
    static constexpr int kFlights = 4;

    engine::ObjectRef goalBar;  // where the coins fly (scene configuration)
    int shows = 0;              // pickups shown so far

    // Child i of its object is flight i: child 0 the coin, 1 the gold label, 2 the experience
    // label; a label's own first child, if any, is its dark shade (same words, faded with it).
    void show(engine::Vec2 from, int gold, int experience);
    static CashPickupEffect* of(engine::World& world);

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("shows", shows); }

private:
    struct Flight {
        engine::Vec2 from{};
        float age = kWordsSeconds;
    };
    Flight flights_[kFlights];
    int next_ = 0;
};
