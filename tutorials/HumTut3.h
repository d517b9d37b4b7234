#pragma once
// Hamam bread with fool: the first customer sits down; a tap shows the hamam bread and, three
// seconds later, the fool; the first product becoming recipe 19 points at the customer, the
// first delivery at the cash, and a tap then ends it.
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
#include "tutorials/HumTutorial.h"

class HumTut3 : public tutorials::HumTutorial<HumTut3> {
public:
    static constexpr std::string_view kTypeName = "HumTut3";
    static constexpr float kSecondSpotDelay = 3.0f;

    engine::Ref<CustomerHummusRest> cust;
    engine::Ref<ProductIDs> orderReadyC;

    tutorials::Spot BreadSpot = engine::Vec2{-13.0f, 0.5f};
    tutorials::Spot FoolSpot = engine::Vec2{-1.0f, 2.0f};
    tutorials::Spot ServeSpot = engine::Vec2{-8.0f, 2.0f};

    void update() override;
    void changeSteps();
    void ChangePosition1();
    void describe(engine::FieldVisitor& v) override;
};
