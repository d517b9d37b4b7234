#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: the customers not served (gone impatient, still waiting or never seated).
// Read once, when the results screen is shown at the end of the level.
class SadCustomers : public engine::Behaviour<SadCustomers> {
public:
    static constexpr std::string_view kTypeName = "SadCustomers";

    int SadCustomer = 0;
    engine::Ref<engine::Text> sadNumbers;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("SadCustomer", SadCustomer);
        v.field("sadNumbers", sadNumbers);
    }
};
