#pragma once
// Serving tea: the first customer sits down, the hint shows the tea pot; a tap (or the pot set
// brewing) moves it to the customer, the first delivery shows the cash, and a tap after that
// (or the cash picked up) ends it.
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
#include "hummus/TeaPot.h"
#include "tutorials/HumTutorial.h"

class HumTut2 : public tutorials::HumTutorial<HumTut2> {
public:
    static constexpr std::string_view kTypeName = "HumTut2";

    engine::Ref<CustomerHummusRest> cust;  // the level's first customer
    engine::Ref<ProductIDs> orderReadyC;   // its first bubble
    engine::Ref<TeaPot> pot;               // the pot the first hint points at

    tutorials::Spot ServeSpot = engine::Vec2{-2.2f, 2.0f};

    void update() override;
    void DeliverTheTea();
    void describe(engine::FieldVisitor& v) override;
};
