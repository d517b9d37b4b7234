#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: order prices plus tips of this level.
// Read once, when the results screen is shown at the end of the level.
class finishTotalIncome : public engine::Behaviour<finishTotalIncome> {
public:
    static constexpr std::string_view kTypeName = "finishTotalIncome";

    int todayTotalIncome = 0;
    engine::Ref<engine::Text> totalIncomeNumbers;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("todayTotalIncome", todayTotalIncome);
        v.field("totalIncomeNumbers", totalIncomeNumbers);
    }
};
