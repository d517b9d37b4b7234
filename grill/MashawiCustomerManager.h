#pragma once
// The level driver of the grill restaurant. Its behaviour comes with the grill work; for now it
// holds the class-wide count that the level HUD's customer counter reads.
#include "core/LevelCounters.h"
#include "engine/Component.h"

class MashawiCustomerManager : public engine::Behaviour<MashawiCustomerManager> {
public:
    static constexpr std::string_view kTypeName = "MashawiCustomerManager";

    // Grill customers who have not yet sat down and ordered. Set when the level starts.
    inline static int& NumberofCustomers = core::LevelCounters::grillCustomersWaiting;
};
