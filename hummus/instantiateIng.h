#pragma once
// A bread pile (regular bread, hamam bread or containers). Each press puts one new product on
// the first free of the pile's three places; a place is free again in the physics step after
// its product has been handed over or thrown away.
#include <array>
#include <string>

#include "core/PlaceSlots.h"
#include "core/placeAvailability.h"
#include "core/placeAvailability2.h"
#include "core/placeAvailability3.h"
#include "engine/Audio.h"
#include "engine/Component.h"

class instantiateIng : public engine::Behaviour<instantiateIng> {
public:
    static constexpr std::string_view kTypeName = "instantiateIng";

    static inline int number = 0;
    engine::ObjectRef Ing;
    bool unlocked = false;
    std::string OriginalSprite;
    engine::ObjectRef SpoonMover1, SpoonMover2, SpoonMover3;
    engine::Vec2 Place1Pos{}, Place2Pos{}, Place3Pos{};
    std::string PlaceHolderObject1 = "empty", PlaceHolderObject2 = "empty", PlaceHolderObject3 = "empty";
    engine::Ref<placeAvailability> firstPlace;
    engine::Ref<placeAvailability2> secondPlace;
    engine::Ref<placeAvailability3> thirdPlace;
    engine::Ref<engine::AudioSource> InstanAudio;

    void onCreate() override;
    void onPointerDown() override;
    void fixedUpdate() override;
    void describe(engine::FieldVisitor& v) override;

    // The "HummusRestLevelLastUnlocked" from which the pile of that name can be used; -1 for a
    // name the kitchen does not know.
    static int unlockLevel(std::string_view pileName);
    // The name of the level's n-th product ("Track1 (1)" is the first one made).
    static std::string productName(int n) { return "Track1 (" + std::to_string(n) + ")"; }

private:
    struct Slot : core::PlaceSlot {
        float scale;  // 0: the template's own
    };
    std::array<Slot, 3> slots();
};
