#include "hummus/CusomerManager.h"

#include <string>

#include "core/Credit.h"
#include "core/DiningRoom.h"
#include "core/LevelCounters.h"
#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

using engine::SceneObject;

void CusomerManager::onCreate() {
    moneygift = 0;
    diamondsgift = 0;
    world().setTimeScale(1.0f);
    servedCustomers = 0;
    lostCustomers = 0;
    CheckCurrentLevel();
    scoreKey_ = keys::levelScore(RestaurantName, CurrentLevel);
    nextUnlockKey_ = keys::levelUnlocked(RestaurantName, CurrentLevel + 1);
    lastUnlockedKey_ = keys::lastUnlocked(RestaurantName);
    NumberofCustomers = static_cast<int>(Customers.size());
    customers_.clear();
    for (const engine::ObjectRef& c : Customers) {
        SceneObject* o = c.get();
        customers_.emplace_back(o ? o->getComponent<CustomerHummusRest>() : nullptr);
    }
    invoke(&CusomerManager::ChangeOpening, kOpeningDelay);
}

// A scene name that matches no level keeps the configured CurrentLevel.
void CusomerManager::CheckCurrentLevel() {
    const std::string& scene = world().sceneName();
    if (scene.size() <= RestaurantName.size() || scene.compare(0, RestaurantName.size(), RestaurantName) != 0)
        return;
    const std::string_view digits = std::string_view(scene).substr(RestaurantName.size());
    for (int i = 1; i < LevelAmount; ++i)
        if (digits == std::to_string(i)) CurrentLevel = i;
}

void CusomerManager::ChangeOpening() { startOrders = true; }
void CusomerManager::PauseMyGame() {
    world().setTimeScale(0.0f);
    stoppedOnce_ = true;
}
void CusomerManager::PlayMyGame() { world().setTimeScale(1.0f); }

void CusomerManager::update() {
    const engine::PrefStore& store = world().prefs();
    moneygift = keys::read(store, keys::TotalGameMoney);
    diamondsgift = keys::read(store, keys::TotalDiamonds);
    timeIsOut = core::LevelCounters::clockTimeOut;
    score = core::LevelCounters::score;
    const int next = CurrentLevel + 1;
    const int count = static_cast<int>(Customers.size());
    waitingCustomers = count - servedCustomers - lostCustomers;
    core::LevelCounters::HappyCustomer = servedCustomers;
    core::LevelCounters::SadCustomers = waitingCustomers + lostCustomers;
    totalCustomers = lostCustomers + servedCustomers;
    if (totalCustomers == count || timeIsOut) endLevel(next);
    if (startOrders) seatCustomers();
}

// Repeats in every frame of the ended level, so that a star won by the self-collecting cash
// piles is still recorded.
void CusomerManager::endLevel(int next) {
    recordBestScore(next);
    core::LevelCounters::levelComplete = true;
    // The gift is paid before the results screen appears: the screen credits the day's earnings
    // to the saved gold as it is created, and the gift written after it, from the gold read at
    // the start of the frame, would wipe that credit out.
    payLevelUpGift();
    if (SceneObject* screen = FinishScreen.get(); screen && !screen->activeSelf()) screen->setActive(true);
    schedulePause();
}

// A lower score than the stored best writes nothing at all.
void CusomerManager::recordBestScore(int next) {
    engine::PrefStore& store = world().prefs();
    if (score < keys::read(store, scoreKey_, score)) return;
    keys::write(store, scoreKey_, score);
    if (next >= LevelAmount || score < 1) return;
    keys::write(store, nextUnlockKey_, 1);
    if (next >= keys::read(store, lastUnlockedKey_)) keys::write(store, lastUnlockedKey_, next);
}

void CusomerManager::payLevelUpGift() {
    if (!core::LevelCounters::LvlUpgraded) return;
    if (SceneObject* panel = upgradedScreen.get()) panel->setActive(true);
    moneygift = creditedBalance(moneygift, core::LevelCounters::moneyGift);
    diamondsgift = creditedBalance(diamondsgift, core::LevelCounters::diamondsGift);
    engine::PrefStore& store = world().prefs();
    keys::write(store, keys::TotalGameMoney, moneygift);
    keys::write(store, keys::TotalDiamonds, diamondsgift);
    core::LevelCounters::LvlUpgraded = false;
}

// Each frame of the ended level asks for a stop 5.5 s later. Left alone those requests pile up
// without bound while the results are shown, and each one still pending stops the game again
// after a resume. One pending request gives the same stops: the first 5.5 s after the end, and
// once the game has been stopped, a resumed game stops again in its next running frame.
void CusomerManager::schedulePause() {
    if (isInvoking(&CusomerManager::PauseMyGame)) return;
    invoke(&CusomerManager::PauseMyGame, stoppedOnce_ ? 0.0f : kPauseDelay);
}

void CusomerManager::seatCustomers() {
    const SceneObject* seat1 = seatObject(1);
    for (const engine::Ref<CustomerHummusRest>& ref : customers_) {
        CustomerHummusRest* customer = ref.get();
        if (!customer || customer->seatNumber != 0) continue;
        for (int seat = 1; seat <= 4; ++seat) {
            bool* free = seatFlag(seat);
            if (!free || !*free) continue;
            const float x = (seat1 ? seat1->position().x : 0.0f) + kEntranceOffsetX;
            customer->object().setPosition({x, dining::kEntranceY});
            *free = false;
            customer->seatNumber = seat;
            break;
        }
    }
}

void CusomerManager::describe(engine::FieldVisitor& v) {
    v.field("score", score);
    v.field("LevelAmount", LevelAmount);
    v.field("CurrentLevel", CurrentLevel);
    v.field("RestaurantName", RestaurantName);
    v.field("totalCustomers", totalCustomers);
    v.field("waitingCustomers", waitingCustomers);
    v.field("FinishScreen", FinishScreen);
    v.field("upgradedScreen", upgradedScreen);
    v.field("moneygift", moneygift);
    v.field("diamondsgift", diamondsgift);
    v.field("Customers", Customers);
    v.field("startOrders", startOrders);
    describeSeats(v);
}
