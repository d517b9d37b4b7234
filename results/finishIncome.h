#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: the order prices paid in this level, without tips. Keeps its own class-wide copy.
// Read once, when the results screen is shown at the end of the level.
class finishIncome : public engine::Behaviour<finishIncome> {
public:
    static constexpr std::string_view kTypeName = "finishIncome";

    // Class-wide: copied when the results screen is shown.
    static inline int todayIncome = 0;
    engine::Ref<engine::Text> IncomeNumbers;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("todayIncome", todayIncome);
        v.field("IncomeNumbers", IncomeNumbers);
    }
};
