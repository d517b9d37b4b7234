/*
 * Supplies what the shared customer base needs from this restaurant: prices, patience, mood
 * pictures, delivery flags and counters. The flags and counters are handed out as pointers and
 * references, so the base works on the live class-wide values and not on copies.
 */
#include "hummus/CustomerHummusRest.h"

#include "core/Credit.h"
#include "core/ProgressKeys.h"
#include "core/RelaxedPace.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/CusomerManager.h"
#include "hummus/MenuPrices.h"
#include "hummus/detectCollHummusRest.h"
#include "results/CheckMoney.h"

int CustomerHummusRest::GetPrice(int order) const {
    return menu::productPrice(order, menu::currentPrices(world().prefs()));
}

void CustomerHummusRest::prepare() {
    const engine::PrefStore& store = world().prefs();
    tips = readAmount(store, keys::Humtips);
    // The bonus is added before the pace is applied: 20 with a bonus of 5 and a pace of 1.2 gives
    // 30. A second call would add the bonus again.
    time = (time + keys::read(store, keys::HumCusTime)) * core::levelPace(store);
    baseTime = time;
    rend = engine::Ref<engine::SpriteRenderer>(object().getComponent<engine::SpriteRenderer>());
    CusName = rend ? rend->sprite : std::string();
    Happy = CusName;
    Okay = CusName + "1";
    Sad = CusName + "2";
}

std::array<bool*, 3> CustomerHummusRest::deliveryFlags() {
    return {&detectCollHummusRest::toDestroy1, &detectCollHummusRest::toDestroy2,
            &detectCollHummusRest::toDestroy3};
}
int& CustomerHummusRest::waitingCount() { return CusomerManager::NumberofCustomers; }
int& CustomerHummusRest::servedCount() { return CusomerManager::servedCustomers; }
int& CustomerHummusRest::lostCount() { return CusomerManager::lostCustomers; }

void CustomerHummusRest::fillCashPile(engine::SceneObject& pile) {
    if (auto* money = pile.getComponent<CheckMoney>()) money->holdPayment(totalPrice);
}
