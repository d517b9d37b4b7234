#pragma once
// The hummus upgrade menu's buy button (upgrades/UpgradeMaker.h, with the hummus upgrade book:
// "SelectedKUpgrade", "Humtips", "HumCusTime", "HumLevTime"). On creation it gives the bread,
// hamam and container stations their first place once the restaurant has come that far.
#include "upgrades/HummusUpgradeRules.h"
#include "upgrades/UpgradeMaker.h"

class KUpgradeMaker : public upgrades::UpgradeMaker<KUpgradeMaker> {
public:
    static constexpr std::string_view kTypeName = "KUpgradeMaker";

    static const upgrades::RestaurantUpgrades& book() { return upgrades::hummusUpgrades(); }

    void onCreate() override;
};
