#pragma once
// The hummus upgrade menu's selection (upgrades/UpgradeSelection.h): one click handler per
// upgrade button, each storing its upgrade as "SelectedKUpgrade". Every frame it makes the first
// 21 buttons usable as the restaurant's levels unlock them (never the other way).
#include "upgrades/HummusUpgradeRules.h"
#include "upgrades/UpgradeSelection.h"

class FalafelRestKitchenUpdates : public upgrades::UpgradeSelection<FalafelRestKitchenUpdates> {
public:
    static constexpr std::string_view kTypeName = "FalafelRestKitchenUpdates";
    static constexpr std::string_view kRestaurant = keys::HummusRestaurant;
    static const upgrades::RestaurantUpgrades& book() { return upgrades::hummusUpgrades(); }

    // Every upgrade button's handler, in `button` order. The first kGoverned are made usable
    // once "HummusRestLevelLastUnlocked" reaches `fromLevel`; the scene sets the others.
    static constexpr size_t kGoverned = 21;
    static std::span<const Selection> selections();

    void RegSlotsUpdater();
    void RegBredPrice();
    void TeaCupsUpdater();
    void TeaPriceUpdater();
    void FalafelPlaceUpdater();
    void FalafelPriceUpdater();
    void HamamSlotsUpdater();
    void HamamPriceUpdater();
    void HummusPriceUpdater();
    void FoolPriceUpdater();
    void SaladRegPriceUpdater();
    void SaladTahPriceUpdater();
    void HotSaucePriceUpdater();
    void ContPortionsUpdater();
    void ContPriceUpdater();
    void ChickPeaPriceUpdater();
    void MintPriceUpdater();
    void SourPriceUpdater();
    void LightsUpdater();
    void PlantsUpdater();
    void ChairsUpdater();
    void SpeakersUpdater();
    void TVUpdater();
    void TablesUpdater();
};
