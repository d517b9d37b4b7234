#pragma once
#include "core/LevelCounters.h"
#include "engine/Component.h"

// Holds the day's totals that the customers add to as they pay, for the results screen. It sits
// on the results canvas, active from the start of the level, so its reset comes before the first
// payment; the level-up panel is its second child.
class finisScreenNumbers : public engine::Behaviour<finisScreenNumbers> {
public:
    static constexpr std::string_view kTypeName = "finisScreenNumbers";
    static constexpr int kLevelUpPanelChild = 1;

    // Class-wide. The three sums reset on creation; the customer counts are overwritten by the
    // level driver every frame.
    static inline int& todayTotalIncome = core::LevelCounters::todayTotalIncome;
    static inline int& todayTips = core::LevelCounters::todayTips;
    static inline int& todayIncome = core::LevelCounters::todayIncome;
    static inline int& SadCustomers = core::LevelCounters::SadCustomers;
    static inline int& HappyCustomer = core::LevelCounters::HappyCustomer;

    void onCreate() override;
    // Click handler of the level-up panel's close button.
    void CloseLvlUpScreen();
};
