#pragma once
// The container, at the level where it first comes: the first customer sits down; a tap shows
// the container pile; the first product becoming recipe 12 (a container of hummus) points at
// the customer, and a tap then ends it. A tap at the pile's hint does nothing.
#include "hummus/CustomerHummusRest.h"
#include "tutorials/HumTutorial.h"

class HumTutLev18 : public tutorials::HumTutorial<HumTutLev18> {
public:
    static constexpr std::string_view kTypeName = "HumTutLev18";

    engine::Ref<CustomerHummusRest> cust;

    tutorials::Spot ContainerSpot = engine::Vec2{-4.75f, 1.75f};
    tutorials::Spot ServeSpot = engine::Vec2{-8.0f, 2.0f};

    void update() override;
    void changeSteps();
    void describe(engine::FieldVisitor& v) override;
};
