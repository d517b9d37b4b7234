#pragma once
// The class-wide values of a running level outlive scenes, and tests in one process would see
// what the previous test left. Fixtures that play parts of a level start from a clean slate.
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "results/CheckMoney.h"
#include "results/ExpCollected.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"

namespace fktest {

inline void resetSharedLevelState() {
    CustomerHummusRest::objectName.clear();
    CustomerHummusRest::PassedID1 = CustomerHummusRest::PassedID2 = CustomerHummusRest::PassedID3 = 0;
    detectCollHummusRest::objectName.clear();
    detectCollHummusRest::typeOfMover = 0;
    detectCollHummusRest::toDestroy1 = detectCollHummusRest::toDestroy2 =
        detectCollHummusRest::toDestroy3 = false;
    hummusBowl::toDestroy = false;
    FalafelMover::toDestroy = false;
    finisScreenNumbers::todayIncome = finisScreenNumbers::todayTips =
        finisScreenNumbers::todayTotalIncome = 0;
    MoneyCollected::Money = 0;
    MoneyCollected::score = 0;
    ExpCollected::LvlUpgraded = false;
    ExpCollected::moneyGift = ExpCollected::diamondsGift = 0;
    CheckMoney::levelComplete = false;
}

}  // namespace fktest
