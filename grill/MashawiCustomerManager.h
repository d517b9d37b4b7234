#pragma once
// The level driver of the grill restaurant (core/RestaurantDriver.h: seating, the level end,
// best stars, unlocking, the level-up gift), with the grill customers and its own class-wide
// counters: ending a grill level never touches the hummus restaurant's.
#include "core/LevelCounters.h"
#include "core/RestaurantDriver.h"
#include "grill/MashawiRestaurantCustomer.h"

class MashawiCustomerManager
    : public core::RestaurantDriver<MashawiCustomerManager, MashawiRestaurantCustomer> {
public:
    static constexpr std::string_view kTypeName = "MashawiCustomerManager";

    // Grill customers fully served / whose patience ran out. Reset to 0 when the level starts.
    inline static int servedCustomers = 0;
    inline static int lostCustomers = 0;
    // Copy of ClockCode::clockTimeOut. Overwritten every frame.
    inline static bool timeIsOut = false;
    // Grill customers who have not yet sat down and ordered. Set when the level starts.
    inline static int& NumberofCustomers = core::LevelCounters::grillCustomersWaiting;
};
