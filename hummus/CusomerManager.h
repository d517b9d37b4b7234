#pragma once
// The level driver of the hummus and falafel restaurant (core/RestaurantDriver.h: seating, the
// level end, best stars, unlocking, the level-up gift), with the hummus customers and its own
// class-wide counters.
#include "core/LevelCounters.h"
#include "core/RestaurantDriver.h"
#include "hummus/CustomerHummusRest.h"

class CusomerManager : public core::RestaurantDriver<CusomerManager, CustomerHummusRest> {
public:
    static constexpr std::string_view kTypeName = "CusomerManager";

    // Customers fully served / whose patience ran out. Reset to 0 when the level starts.
    inline static int servedCustomers = 0;
    inline static int lostCustomers = 0;
    // Copy of ClockCode::clockTimeOut. Overwritten every frame.
    inline static bool timeIsOut = false;
    // Customers who have not yet sat down and ordered. Set when the level starts.
    inline static int& NumberofCustomers = core::LevelCounters::hummusCustomersWaiting;
};
