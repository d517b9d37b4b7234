#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: the customers served in full.
// Read once, when the results screen is shown at the end of the level.
class HappyCustomers : public engine::Behaviour<HappyCustomers> {
public:
    static constexpr std::string_view kTypeName = "HappyCustomers";

    int HappyCustomer = 0;
    engine::Ref<engine::Text> happyNumbers;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("HappyCustomer", HappyCustomer);
        v.field("happyNumbers", happyNumbers);
    }
};
