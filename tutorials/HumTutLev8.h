#pragma once
// Regular salad, at the level where it first comes: the first customer sits down; a tap shows
// how to start the sandwich (the step stays 1); the first product becoming recipe 4 shows the
// salad, two seconds later the hint steps aside; recipe 5 points at the customer, and a tap
// then ends it.
#include "hummus/CustomerHummusRest.h"
#include "tutorials/HumTutorial.h"

class HumTutLev8 : public tutorials::HumTutorial<HumTutLev8> {
public:
    static constexpr std::string_view kTypeName = "HumTutLev8";
    static constexpr float kStepAsideDelay = 2.0f;

    engine::Ref<CustomerHummusRest> cust;

    tutorials::Spot SandwichSpot = engine::Vec2{2.5f, 2.0f};
    tutorials::Spot SaladSpot = engine::Vec2{6.0f, 3.0f};
    tutorials::Spot AsideSpot = engine::Vec2{2.5f, 2.0f};
    tutorials::Spot ServeSpot = engine::Vec2{-8.0f, 2.0f};

    void update() override;
    void changeSteps();
    void ChangePosition1();
    void describe(engine::FieldVisitor& v) override;
};
