#pragma once
// The level driver of the hummus and falafel restaurant. It finds the level number from the
// scene name, lets the level's customers in, in their configured order, as the four seats become
// free, and ends the level when every customer is served or lost, or the clock runs out: it then
// records the best stars, unlocks the next level, shows the results screen, pays a pending
// level-up gift and stops the game 5.5 seconds later.
#include <string>
#include <vector>

#include "core/LevelCounters.h"
#include "core/ProgressKeys.h"
#include "core/SeatSet.h"
#include "engine/Component.h"
#include "hummus/CustomerHummusRest.h"

class CusomerManager : public engine::Behaviour<CusomerManager>, public SeatSet {
public:
    static constexpr std::string_view kTypeName = "CusomerManager";
    static constexpr float kOpeningDelay = 1.0f;
    static constexpr float kPauseDelay = 5.5f;
    static constexpr float kEntranceOffsetX = -20.0f;

    int score = 0;
    int LevelAmount = 41;
    int CurrentLevel = 0;
    std::string RestaurantName;  // scene configuration: "HummusRestLevel"
    int totalCustomers = 0;
    int waitingCustomers = 0;
    engine::ObjectRef FinishScreen;
    engine::ObjectRef upgradedScreen;
    int moneygift = 0;
    int diamondsgift = 0;
    std::vector<engine::ObjectRef> Customers;  // scene configuration: in order of arrival
    bool startOrders = false;

    // Customers fully served / whose patience ran out. Reset to 0 when the level starts.
    inline static int servedCustomers = 0;
    inline static int lostCustomers = 0;
    // Copy of ClockCode::clockTimeOut. Overwritten every frame.
    inline static bool timeIsOut = false;
    // Customers who have not yet sat down and ordered. Set when the level starts.
    inline static int& NumberofCustomers = core::LevelCounters::hummusCustomersWaiting;

    void ChangeOpening();
    void PauseMyGame();
    void PlayMyGame();
    void CheckCurrentLevel();

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    void endLevel(int next);
    void recordBestScore(int next);
    void payLevelUpGift();
    void schedulePause();
    void seatCustomers();
    // The seats' objects and flags, seat 1 first.

    // The customers' components, looked up once on creation (same order as Customers).
    std::vector<engine::Ref<CustomerHummusRest>> customers_;
    // Set once the first stop has run; see schedulePause().
    bool stoppedOnce_ = false;
    // The progress keys of this level, composed once on creation.
    keys::ComposedKey<int> scoreKey_, nextUnlockKey_, lastUnlockedKey_;
};
