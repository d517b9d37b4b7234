#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Ui.h"

// Level HUD of either restaurant: the customers still to come in the restaurant named by
// `Restaurant` ("Falafel" or "Mashawi"). Refreshed every frame; any other name shows 0.
class CustomersNumberCountDown : public engine::Behaviour<CustomersNumberCountDown> {
public:
    static constexpr std::string_view kTypeName = "CustomersNumberCountDown";
    static constexpr std::string_view kHummusRestaurant = "Falafel";
    static constexpr std::string_view kGrillRestaurant = "Mashawi";

    int customersNumber = 0;
    engine::Ref<engine::Text> Numbers;
    std::string Restaurant;  // scene configuration

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("customersNumber", customersNumber);
        v.field("Numbers", Numbers);
        v.field("Restaurant", Restaurant);
    }

private:
    bool fresh_ = true;
};
