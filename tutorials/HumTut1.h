#pragma once
// The first level's tutorial: the first sandwich, from bread through falafel and hummus to the
// customer and the cash. It starts by itself 4 seconds into the level, or once the first
// customer has sat down when that takes longer (its first card talks about the customer's
// bubble); taps move it on at its first two hints, the first product's recipe (2, then 4) and
// the first delivery after that.
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
#include "tutorials/HumTutorial.h"

class HumTut1 : public tutorials::HumTutorial<HumTut1> {
public:
    static constexpr std::string_view kTypeName = "HumTut1";
    static constexpr float kStartDelay = 4.0f;
    static constexpr float kSeatedCheck = 0.25f;

    engine::Ref<CustomerHummusRest> cust;  // the first customer; none: the card does not wait

    engine::Ref<ProductIDs> orderReadyC;  // the first customer's first bubble

    // Hint spots (scene configuration). The hummus hint has none by default: it stays where
    // the fryer hint was.
    tutorials::Spot BreadSpot = engine::Vec2{8.0f, 4.6f};
    tutorials::Spot FryerSpot = engine::Vec2{2.5f, 2.0f};
    tutorials::Spot HummusSpot;
    tutorials::Spot ServeSpot = engine::Vec2{-8.2f, 2.0f};

    void onCreate() override;
    void update() override;
    void startTut1();
    void changeSteps();
    void describe(engine::FieldVisitor& v) override;
};
