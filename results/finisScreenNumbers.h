#pragma once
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
    static inline int todayTotalIncome = 0;
    static inline int todayTips = 0;
    static inline int todayIncome = 0;
    static inline int SadCustomers = 0;
    static inline int HappyCustomer = 0;

    void onCreate() override;
    // Click handler of the level-up panel's close button.
    void CloseLvlUpScreen();
};
