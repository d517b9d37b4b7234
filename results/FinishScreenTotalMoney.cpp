/*
 * Once, at creation, reads the saved gold, has creditedBalance work out the new balance from it
 * and today's income, then shows and saves the result.
 */
#include "results/FinishScreenTotalMoney.h"

#include "core/Credit.h"
#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"
#include "results/finisScreenNumbers.h"

void FinishScreenTotalMoney::onCreate() {
    totalGameIncomeNum = ownLabel(*this);
    engine::PrefStore& prefs = world().prefs();
    totalGameMoney = keys::read(prefs, keys::TotalGameMoney);
    // The income is read only here, so it must be final before this object is created.
    totalGameIncome = creditedBalance(totalGameMoney, finisScreenNumbers::todayTotalIncome);
    if (totalGameIncomeNum) totalGameIncomeNum->setText(numberText(totalGameIncome));
    keys::write(prefs, keys::TotalGameMoney, totalGameIncome);
}
