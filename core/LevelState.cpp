/*
 * Gives the class-wide values of a running level names that can be looked up as text.
 * registerLevelState() pairs a "Class.field" string with the address of the static member behind
 * it, so it hands over places to look, not copies of the values at that moment. Static members
 * exist without a component object, so no level has to be loaded for the addresses to be valid.
 * The compiler checks the member but not the string: renaming a member means changing its string
 * by hand in the same line.
 */
#include "core/LevelState.h"

#include "engine/ClassValues.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/TeaMover.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "results/ExpCollected.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"
#include "results/finishIncome.h"
#include "results/finishTips.h"

namespace core {

void registerLevelState() {
    using engine::registerClassValue;
    // Level outcome and counters.
    registerClassValue("CusomerManager.servedCustomers", &CusomerManager::servedCustomers);
    // The members have to stay static. For a static member `&Class::field` is an ordinary pointer
    // to one value; for a per-object member it would be a pointer to member, which names no value
    // without an object.
    registerClassValue("CusomerManager.lostCustomers", &CusomerManager::lostCustomers);
    registerClassValue("CusomerManager.NumberofCustomers", &CusomerManager::NumberofCustomers);
    registerClassValue("CusomerManager.timeIsOut", &CusomerManager::timeIsOut);
    registerClassValue("ClockCode.clockTimeOut", &ClockCode::clockTimeOut);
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
    registerClassValue("finisScreenNumbers.todayIncome", &finisScreenNumbers::todayIncome);
    registerClassValue("finisScreenNumbers.todayTips", &finisScreenNumbers::todayTips);
    registerClassValue("finisScreenNumbers.todayTotalIncome", &finisScreenNumbers::todayTotalIncome);
    registerClassValue("finisScreenNumbers.HappyCustomer", &finisScreenNumbers::HappyCustomer);
    registerClassValue("finisScreenNumbers.SadCustomers", &finisScreenNumbers::SadCustomers);
    // todayIncome and todayTips are also registered for finisScreenNumbers, so the class prefix is
    // the only thing that tells the entries apart.
    registerClassValue("finishIncome.todayIncome", &finishIncome::todayIncome);
    registerClassValue("finishTips.todayTips", &finishTips::todayTips);

    // Delivery hand-off of the hummus and falafel restaurant.
    registerClassValue("CustomerHummusRest.objectName", &CustomerHummusRest::objectName);
    // In RestaurantCustomer the PassedID values are copied from the customer's order when a
    // collision begins. They are a snapshot: a bubble served afterwards does not change them until
    // the next such contact.
    registerClassValue("CustomerHummusRest.PassedID1", &CustomerHummusRest::PassedID1);
    registerClassValue("CustomerHummusRest.PassedID2", &CustomerHummusRest::PassedID2);
    registerClassValue("CustomerHummusRest.PassedID3", &CustomerHummusRest::PassedID3);
    // RestaurantCustomer overwrites objectName2 and the isDestroied values in each customer's
    // update, so they describe the customer updated last, not necessarily the one being served.
    // The isDestroied copies are taken before a delivery flag is lowered and can still read true
    // when the flag no longer does.
    registerClassValue("CustomerHummusRest.objectName2", &CustomerHummusRest::objectName2);
    registerClassValue("CustomerHummusRest.isDestroied1", &CustomerHummusRest::isDestroied1);
    registerClassValue("CustomerHummusRest.isDestroied2", &CustomerHummusRest::isDestroied2);
    registerClassValue("CustomerHummusRest.isDestroied3", &CustomerHummusRest::isDestroied3);
    // Added once, when a whole order is complete. With dishes worth 30 and tips at 5,
    // settleWhenServed() adds 30 to the day's income, 5 to its tips and 35 to its total. A
    // customer who runs out of patience adds no tip.
    registerClassValue("CustomerHummusRest.tips", &CustomerHummusRest::tips);
    registerClassValue("detectCollHummusRest.CustomerName", &detectCollHummusRest::CustomerName);
    // Three order numbers like these are what handOverToSlot() searches. With slots 4, 7, 4 a
    // product 4 takes slot 1, which then reads -1; a second product 4 before the next refresh
    // skips it and takes slot 3.
    registerClassValue("detectCollHummusRest.PassID1", &detectCollHummusRest::PassID1);
    registerClassValue("detectCollHummusRest.PassID2", &detectCollHummusRest::PassID2);
    registerClassValue("detectCollHummusRest.PassID3", &detectCollHummusRest::PassID3);
    // A customer accepts a raised delivery flag only if objectName holds its own name, that slot
    // is not yet delivered and it has patience left; it then lowers the flag. Customers update
    // before the products, which clear their flags at the start of their own update, so a reversed
    // order would lose deliveries.
    registerClassValue("detectCollHummusRest.toDestroy1", &detectCollHummusRest::toDestroy1);
    registerClassValue("detectCollHummusRest.toDestroy2", &detectCollHummusRest::toDestroy2);
    registerClassValue("detectCollHummusRest.toDestroy3", &detectCollHummusRest::toDestroy3);
    registerClassValue("detectCollHummusRest.objectName", &detectCollHummusRest::objectName);
    registerClassValue("detectCollHummusRest.typeOfMover", &detectCollHummusRest::typeOfMover);
    registerClassValue("detectCollHummusRest.objectName2", &detectCollHummusRest::objectName2);
    registerClassValue("detectCollHummusRest.isDestroied", &detectCollHummusRest::isDestroied);
    registerClassValue("detectCollHummusRest.isDestroied2", &detectCollHummusRest::isDestroied2);
    registerClassValue("detectCollHummusRest.processTime", &detectCollHummusRest::processTime);
    registerClassValue("hummusBowl.objectName", &hummusBowl::objectName);
    registerClassValue("hummusBowl.toDestroy", &hummusBowl::toDestroy);
    registerClassValue("FalafelMover.objectName", &FalafelMover::objectName);
    registerClassValue("FalafelMover.toDestroy", &FalafelMover::toDestroy);
    registerClassValue("FalafelMover.ProductIDNumber", &FalafelMover::ProductIDNumber);

    // Kitchen counters and timings.
    registerClassValue("instantiateIng.number", &instantiateIng::number);
    registerClassValue("TeaStove.processTime2", &TeaStove::processTime2);
    // Shares its field name with detectCollHummusRest.processTime, so it has to be asked for with
    // its class.
    registerClassValue("TeaMover.processTime", &TeaMover::processTime);
}

}  // namespace core
