#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level HUD of the hummus and falafel restaurant: the customers still to come (not yet seated
// and ordering). Refreshed every frame.
class CustomersNumberCode : public engine::Behaviour<CustomersNumberCode> {
public:
    static constexpr std::string_view kTypeName = "CustomersNumberCode";

    int customersNumber = 0;
    engine::Ref<engine::Text> Numbers;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("customersNumber", customersNumber);
        v.field("Numbers", Numbers);
    }

private:
    bool fresh_ = true;
};
