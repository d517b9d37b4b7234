/*
 * Pairs the address of each listed static with a "Class.field" string. The addresses need static
 * members, so a field kept per object, such as the one in finishTotalIncome, cannot be listed this
 * way.
 */
#include "results/ResultsClassValues.h"

#include "engine/ClassValues.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "results/ExpCollected.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"
#include "results/finishIncome.h"
#include "results/finishTips.h"

void registerResultsClassValues() {
    using engine::registerClassValue;
    // The level's outcome, the scoring band and the results screen's totals.
    registerClassValue("ClockCode.clockTimeOut", &ClockCode::clockTimeOut);
    // The string is not tied to the member by the compiler: after a rename the pointer must be
    // updated to build, but the old name stays in the text until it is edited too.
    registerClassValue("CheckMoney.levelComplete", &CheckMoney::levelComplete);
    registerClassValue("CheckMoney.passMoney", &CheckMoney::passMoney);
    registerClassValue("CheckMoney.passExp", &CheckMoney::passExp);
    registerClassValue("MoneyCollected.Money", &MoneyCollected::Money);
    registerClassValue("MoneyCollected.LevelGoal", &MoneyCollected::LevelGoal);
    registerClassValue("MoneyCollected.score", &MoneyCollected::score);
    registerClassValue("ExpCollected.ExpLvl", &ExpCollected::ExpLvl);
    registerClassValue("ExpCollected.maxToLevel", &ExpCollected::maxToLevel);
    registerClassValue("ExpCollected.LvlUpgraded", &ExpCollected::LvlUpgraded);
    registerClassValue("ExpCollected.moneyGift", &ExpCollected::moneyGift);
    registerClassValue("ExpCollected.diamondsGift", &ExpCollected::diamondsGift);
    // These five members are references, so the address taken is that of the counter in
    // core::LevelCounters.
    registerClassValue("finisScreenNumbers.todayIncome", &finisScreenNumbers::todayIncome);
    registerClassValue("finisScreenNumbers.todayTips", &finisScreenNumbers::todayTips);
    registerClassValue("finisScreenNumbers.todayTotalIncome", &finisScreenNumbers::todayTotalIncome);
    registerClassValue("finisScreenNumbers.HappyCustomer", &finisScreenNumbers::HappyCustomer);
    registerClassValue("finisScreenNumbers.SadCustomers", &finisScreenNumbers::SadCustomers);
    // This is the copy made when the results label is created, so it can differ from
    // finisScreenNumbers.todayIncome: that sum is reset for a new level while this one keeps the
    // previous value until the next showing.
    registerClassValue("finishIncome.todayIncome", &finishIncome::todayIncome);
    registerClassValue("finishTips.todayTips", &finishTips::todayTips);
}
