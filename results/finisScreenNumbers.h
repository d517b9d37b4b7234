#pragma once
// The results screen's counters. Its behaviour comes with the results work; for now it holds the
// day's totals that customers add to and the counts the level driver copies every frame.
#include "engine/Component.h"

class finisScreenNumbers : public engine::Behaviour<finisScreenNumbers> {
public:
    static constexpr std::string_view kTypeName = "finisScreenNumbers";

    // Order prices paid in this level, tips, and both together. 0 when the level starts.
    inline static int todayIncome = 0;
    inline static int todayTips = 0;
    inline static int todayTotalIncome = 0;
    // Customers fully served / not served (lost, waiting or not yet seated). Overwritten every
    // frame by the level driver.
    inline static int HappyCustomer = 0;
    inline static int SadCustomers = 0;
};
