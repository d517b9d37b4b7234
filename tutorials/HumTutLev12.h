#pragma once
// Hot sauce, at the level where it first comes: the first customer sits down; a tap shows how
// to start (a sandwich with salad); that sandwich (recipe 5) shows the hot sauce, two seconds
// later the hint steps aside; recipe 6 points at the customer, and a tap then ends it.
#include "hummus/CustomerHummusRest.h"
#include "tutorials/HumTutorial.h"

class HumTutLev12 : public tutorials::HumTutorial<HumTutLev12> {
public:
    static constexpr std::string_view kTypeName = "HumTutLev12";
    static constexpr float kStepAsideDelay = 2.0f;

    engine::Ref<CustomerHummusRest> cust;

    tutorials::Spot SandwichSpot = engine::Vec2{2.5f, 2.0f};
    tutorials::Spot SauceSpot = engine::Vec2{5.0f, 5.0f};
    tutorials::Spot AsideSpot = engine::Vec2{2.5f, 2.0f};
    tutorials::Spot ServeSpot = engine::Vec2{-8.0f, 2.0f};

    void update() override;
    void changeSteps();
    void ChangePosition1();
    void describe(engine::FieldVisitor& v) override;
};
