#pragma once
// The level driver that both restaurants share. It finds the level number from the scene name,
// lets the level's customers in, in their configured order, as the four seats become free, and
// ends the level when every customer is served or lost, or the clock runs out: it then records
// the best stars, unlocks the next level, shows the results screen, pays a pending level-up gift
// and stops the game 5.5 seconds later.
//
// A restaurant's driver derives from it with its own customer class and its own class-wide
// counters (`Self::servedCustomers`, `lostCustomers`, `timeIsOut`, `NumberofCustomers`), so
// the two restaurants share the rules and never a counter.
#include <algorithm>
#include <string>
#include <vector>

#include "core/Credit.h"
#include "core/DiningRoom.h"
#include "core/LevelCounters.h"
#include "core/ProgressKeys.h"
#include "core/SeatSet.h"
#include "engine/ClassValues.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"

namespace core {

template <class Self, class Customer>
class RestaurantDriver : public engine::Behaviour<Self>, public SeatSet {
public:
    static constexpr float kOpeningDelay = 1.0f;
    static constexpr float kPauseDelay = 5.5f;

    int score = 0;
    int LevelAmount = 41;
    int CurrentLevel = 0;
    std::string RestaurantName;  // scene configuration
    int totalCustomers = 0;
    int waitingCustomers = 0;
    engine::ObjectRef FinishScreen;
    engine::ObjectRef upgradedScreen;
    int moneygift = 0;
    int diamondsgift = 0;
    std::vector<engine::ObjectRef> Customers;  // scene configuration: in order of arrival
    bool startOrders = false;

    RestaurantDriver() { static_cast<void>(kCounters); }

    void ChangeOpening() { startOrders = true; }
    void PauseMyGame() {
        this->world().setTimeScale(0.0f);
        stoppedOnce_ = true;
    }
    void PlayMyGame() { this->world().setTimeScale(1.0f); }
    void CheckCurrentLevel();

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    // Self's counters, for the console's `state Class.field`.
    inline static const engine::ClassValues kCounters{Self::kTypeName,
                                                      {{"servedCustomers", &Self::servedCustomers},
                                                       {"lostCustomers", &Self::lostCustomers},
                                                       {"NumberofCustomers", &Self::NumberofCustomers},
                                                       {"timeIsOut", &Self::timeIsOut}}};

    void endLevel(int next);
    void recordBestScore(int next);
    void payLevelUpGift();
    void schedulePause();
    void seatCustomers();
    void keepWalkersApart();

    // The customers' components, looked up once on creation (same order as Customers).
    std::vector<engine::Ref<Customer>> customers_;
    // The customers walking in the lane this frame, front first (kept, so frames allocate nothing).
    std::vector<Customer*> lane_;
    // Set once the first stop has run; see schedulePause().
    bool stoppedOnce_ = false;
    // The progress keys of this level, composed once on creation.
    keys::ComposedKey<int> scoreKey_, nextUnlockKey_, lastUnlockedKey_;
};

template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::onCreate() {
    moneygift = 0;
    diamondsgift = 0;
    this->world().setTimeScale(1.0f);
    Self::servedCustomers = 0;
    Self::lostCustomers = 0;
    CheckCurrentLevel();
    scoreKey_ = keys::levelScore(RestaurantName, CurrentLevel);
    nextUnlockKey_ = keys::levelUnlocked(RestaurantName, CurrentLevel + 1);
    lastUnlockedKey_ = keys::lastUnlocked(RestaurantName);
    Self::NumberofCustomers = static_cast<int>(Customers.size());
    FK_WIRED(FinishScreen.get(), "its results screen");
    FK_WIRED(this->firstPlace.get() && this->secondPlace.get() && this->thirdPlace.get() && this->forthPlace.get(),
             "its four seats");
    customers_.clear();
    for (const engine::ObjectRef& c : Customers) {
        engine::SceneObject* o = c.get();
        customers_.emplace_back(o ? o->getComponent<Customer>() : nullptr);
    }
    lane_.reserve(customers_.size());
    this->invoke(&Self::ChangeOpening, kOpeningDelay);
}

// A scene name that matches no level keeps the configured CurrentLevel.
template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::CheckCurrentLevel() {
    const std::string& scene = this->world().sceneName();
    if (scene.size() <= RestaurantName.size() || scene.compare(0, RestaurantName.size(), RestaurantName) != 0)
        return;
    const std::string_view digits = std::string_view(scene).substr(RestaurantName.size());
    for (int i = 1; i < LevelAmount; ++i)
        if (digits == std::to_string(i)) CurrentLevel = i;
}

template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::update() {
    const engine::PrefStore& store = this->world().prefs();
    moneygift = keys::read(store, keys::TotalGameMoney);
    diamondsgift = keys::read(store, keys::TotalDiamonds);
    Self::timeIsOut = LevelCounters::clockTimeOut;
    score = LevelCounters::score;
    const int next = CurrentLevel + 1;
    const int count = static_cast<int>(Customers.size());
    waitingCustomers = count - Self::servedCustomers - Self::lostCustomers;
    LevelCounters::HappyCustomer = Self::servedCustomers;
    LevelCounters::SadCustomers = waitingCustomers + Self::lostCustomers;
    totalCustomers = Self::lostCustomers + Self::servedCustomers;
    if (totalCustomers == count || Self::timeIsOut) endLevel(next);
    if (startOrders) seatCustomers();
    keepWalkersApart();
}

// Presentation only (the customers' objects walk as the rules say): every figure in the lane
// stays clear behind every figure ahead of it (walking out a file's spacing, coming in a little
// less), one walking out by standing until the way is clear whenever it got up, one coming in by
// standing too and making the distance up afterwards. Who is ahead goes by where a figure walking out is drawn and where one coming in
// would be drawn by its lead alone (a figure held back does not lose its place); of two on one
// spot, the one further into the lane (not just getting up) is ahead.
template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::keepWalkersApart() {
    lane_.clear();
    for (const engine::Ref<Customer>& r : customers_)
        if (Customer* c = r.get(); c && c->inLane()) lane_.push_back(c);
    if (lane_.size() < 2) return;
    std::sort(lane_.begin(), lane_.end(), [](const Customer* a, const Customer* b) {
        return a->laneX() != b->laneX() ? a->laneX() > b->laneX() : a->laneDepth() > b->laneDepth();
    });
    float rearmost = lane_.front()->figureX();
    for (size_t i = 1; i < lane_.size(); ++i) {
        lane_[i]->holdBehind(rearmost);
        rearmost = std::min(rearmost, lane_[i]->figureX());
    }
}

// Repeats in every frame of the ended level, so that a star won by the self-collecting cash
// piles is still recorded.
template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::endLevel(int next) {
    recordBestScore(next);
    LevelCounters::levelComplete = true;
    // The gift is paid before the results screen appears: the screen credits the day's earnings
    // to the saved gold as it is created, and the gift written after it, from the gold read at
    // the start of the frame, would wipe that credit out.
    payLevelUpGift();
    if (engine::SceneObject* screen = FinishScreen.get(); screen && !screen->activeSelf())
        screen->setActive(true);
    schedulePause();
}

// A lower score than the stored best writes nothing at all.
template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::recordBestScore(int next) {
    engine::PrefStore& store = this->world().prefs();
    if (score < keys::read(store, scoreKey_, score)) return;
    keys::write(store, scoreKey_, score);
    if (next >= LevelAmount || score < 1) return;
    keys::write(store, nextUnlockKey_, 1);
    if (next >= keys::read(store, lastUnlockedKey_)) keys::write(store, lastUnlockedKey_, next);
}

template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::payLevelUpGift() {
    if (!LevelCounters::LvlUpgraded) return;
    if (engine::SceneObject* panel = upgradedScreen.get()) panel->setActive(true);
    moneygift = creditedBalance(moneygift, LevelCounters::moneyGift);
    diamondsgift = creditedBalance(diamondsgift, LevelCounters::diamondsGift);
    engine::PrefStore& store = this->world().prefs();
    keys::write(store, keys::TotalGameMoney, moneygift);
    keys::write(store, keys::TotalDiamonds, diamondsgift);
    LevelCounters::LvlUpgraded = false;
}

// Each frame of the ended level asks for a stop 5.5 s later. Left alone those requests pile up
// without bound while the results are shown, and each one still pending stops the game again
// after a resume. One pending request gives the same stops: the first 5.5 s after the end, and
// once the game has been stopped, a resumed game stops again in its next running frame.
template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::schedulePause() {
    if (this->isInvoking(&Self::PauseMyGame)) return;
    this->invoke(&Self::PauseMyGame, stoppedOnce_ ? 0.0f : kPauseDelay);
}

template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::seatCustomers() {
    const engine::SceneObject* seat1 = seatObject(1);
    for (const engine::Ref<Customer>& ref : customers_) {
        Customer* customer = ref.get();
        if (!customer || customer->seatNumber != 0) continue;
        for (int seat = 1; seat <= 4; ++seat) {
            bool* free = seatFlag(seat);
            if (!free || !*free) continue;
            const float x = (seat1 ? seat1->position().x : 0.0f) + dining::kEntranceOffsetX;
            customer->object().setPosition({x, dining::kEntranceY});
            *free = false;
            customer->seatNumber = seat;
            break;
        }
    }
}

template <class Self, class Customer>
void RestaurantDriver<Self, Customer>::describe(engine::FieldVisitor& v) {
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

}  // namespace core
