#pragma once
// The grill upgrade menu's buy button (upgrades/UpgradeMaker.h, with the grill upgrade book:
// "SelectedMashawiUpgrade", "MashawiTips", "MashawiCusTime", "MashawiLevTime"). Every grill
// upgrade starts at level 0 and is sold from there, so it writes no starting values.
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/UpgradeMaker.h"

class MashawiUpgradeMaker : public upgrades::UpgradeMaker<MashawiUpgradeMaker> {
public:
    static constexpr std::string_view kTypeName = "MashawiUpgradeMaker";

    static const upgrades::RestaurantUpgrades& book() { return upgrades::grillUpgrades(); }
};
