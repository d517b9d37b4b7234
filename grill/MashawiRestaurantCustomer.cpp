/*
 * Supplies the grill's own values to the shared customer base: prices, look, patience, tips,
 * counters and delivery flags. prepare() sets up one customer, while the static functions return
 * pointers or references to values owned by MashawiPlates and MashawiCustomerManager, so the base
 * works on the originals.
 */
#include "grill/MashawiRestaurantCustomer.h"

#include "core/Credit.h"
#include "core/ProgressKeys.h"
#include "core/RelaxedPace.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "grill/GrillPrices.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiPlates.h"
#include "results/CheckMoney.h"

int MashawiRestaurantCustomer::GetPrice(int order) const {
    return grill::productPrice(order, grill::currentPrices(world().prefs()));
}

void MashawiRestaurantCustomer::prepare() {
    if (names.empty()) {
        engine::logLine("MashawiRestaurantCustomer: " + object().name + " has no looks to choose from");
    } else {
        // The index must stay below names.size(), 18 at most for the 19 default looks. "m10H"
        // gives the initial "m" and so a male.
        CusName = names[static_cast<size_t>(world().randomInt(0, static_cast<int>(names.size())))];
        CusInitials = CusName.substr(0, 1);
        isMale = CusInitials == "m";
    }
    const engine::PrefStore& store = world().prefs();
    tips = readAmount(store, keys::MashawiTips);
    // The bonus is added before scaling, so the pace stretches it too: for example, (20 + 5) * 1.2
    // is 30. A second call would add it again.
    time = (time + keys::read(store, keys::MashawiCusTime)) * core::levelPace(store);
    baseTime = time;
    rend = engine::Ref<engine::SpriteRenderer>(object().getComponent<engine::SpriteRenderer>());
    // Look "m1H" gives the moods "m1H", "m1H1" and "m1H2".
    Happy = CusName;
    Okay = CusName + "1";
    Sad = CusName + "2";
}

std::array<bool*, 3> MashawiRestaurantCustomer::deliveryFlags() {
    return {&MashawiPlates::toDestroy1, &MashawiPlates::toDestroy2, &MashawiPlates::toDestroy3};
}
int& MashawiRestaurantCustomer::waitingCount() { return MashawiCustomerManager::NumberofCustomers; }
int& MashawiRestaurantCustomer::servedCount() { return MashawiCustomerManager::servedCustomers; }
int& MashawiRestaurantCustomer::lostCount() { return MashawiCustomerManager::lostCustomers; }

void MashawiRestaurantCustomer::fillCashPile(engine::SceneObject& pile) {
    if (auto* money = pile.getComponent<CheckMoney>()) money->holdPayment(totalPrice);
}

void MashawiRestaurantCustomer::describe(engine::FieldVisitor& v) {
    RestaurantCustomer::describe(v);
    v.field("names", names);
    v.field("CusInitials", CusInitials);
}
