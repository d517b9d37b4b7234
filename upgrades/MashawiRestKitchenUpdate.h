#pragma once
// The grill upgrade menu's selection (upgrades/UpgradeSelection.h): one click handler per grill
// upgrade button, each storing its upgrade as "SelectedMashawiUpgrade". Every frame it makes the
// 17 buttons usable as the grill's levels unlock them: 13 from the start, the koftah and peppers
// prices from grill level 4, the sheesh and tomato prices from level 18 (never the other way).
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/UpgradeSelection.h"

class MashawiRestKitchenUpdate : public upgrades::UpgradeSelection<MashawiRestKitchenUpdate> {
public:
    static constexpr std::string_view kTypeName = "MashawiRestKitchenUpdate";
    static constexpr std::string_view kRestaurant = keys::MashawiRestaurant;
    static const upgrades::RestaurantUpgrades& book() { return upgrades::grillUpgrades(); }

    // Every upgrade button's handler, in `button` order, each usable once
    // "MashawiRestLevelLastUnlocked" reaches its `fromLevel`.
    static constexpr size_t kGoverned = 17;
    static std::span<const Selection> selections();

    void MangalMLevel();
    void MangalVLevel();
    void PlateLevel();
    void PlatePriceLevel();
    void ColaPriceLevel();
    void KababPriceLevel();
    void OnionsPriceLevel();
    void KoftahPriceLevel();
    void PeppersPriceLevel();
    void SheeshPriceLevel();
    void TomatoPriceLevel();
    void MLightUpdater();
    void MPlatesUpdater();  // selects "MashawiPlants"
    void MChairsUpdater();
    void MSpeakersUpdater();
    void MTVUpdater();
    void MTablesUpdater();
};
