#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Results screen: credits the level's earnings to the player's saved gold and shows the new
// balance. It is created once per appearance of the results screen in a level, so a play is
// credited exactly once; a restarted level is a new scene with a new screen.
class FinishScreenTotalMoney : public engine::Behaviour<FinishScreenTotalMoney> {
public:
    static constexpr std::string_view kTypeName = "FinishScreenTotalMoney";

    int totalGameMoney = 0;
    int totalGameIncome = 0;
    engine::Ref<engine::Text> totalGameIncomeNum;

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("totalGameMoney", totalGameMoney);
        v.field("totalGameIncome", totalGameIncome);
        v.field("totalGameIncomeNum", totalGameIncomeNum);
    }
};
