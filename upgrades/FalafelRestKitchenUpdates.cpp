/*
 * Connects the hummus menu's buttons to the upgrades they select. A table pairs each handler with
 * the level that unlocks its button, or with kNotGoverned, and the UpgradeSelection base gets that
 * table through selections(). A handler only passes its upgrade's level key to select(), so a new
 * upgrade needs a row and a handler here and a rule in the hummus book.
 */
#include "upgrades/FalafelRestKitchenUpdates.h"

namespace {
using K = FalafelRestKitchenUpdates;
// Given to the last three rows. The governed rows must stay in front of them: 24 rows less these 3
// leaves the 21 of kGoverned.
constexpr int kNotGoverned = K::kNotGoverned;
// The thresholds follow the kitchen: hamam bread and fool at 4, the salads at 8 and 11, the hot
// sauce at 12, the containers at 18.
constexpr K::Selection kSelections[] = {
    {"RegSlots", &K::RegSlotsUpdater, 0},
    {"RegPrice", &K::RegBredPrice, 0},
    {"TeaCups", &K::TeaCupsUpdater, 0},
    {"TeaPrice", &K::TeaPriceUpdater, 0},
    {"FalafelPlace", &K::FalafelPlaceUpdater, 0},
    {"FalafelPrice", &K::FalafelPriceUpdater, 0},
    {"HamamSlots", &K::HamamSlotsUpdater, 4},
    {"HamamPrice", &K::HamamPriceUpdater, 4},
    {"HummusPrice", &K::HummusPriceUpdater, 0},
    {"FoolPrice", &K::FoolPriceUpdater, 4},
    {"SaladRegPrice", &K::SaladRegPriceUpdater, 8},
    {"SaladTahPrice", &K::SaladTahPriceUpdater, 11},
    {"HotSauce", &K::HotSaucePriceUpdater, 12},
    {"ContPortions", &K::ContPortionsUpdater, 18},
    {"ContPrice", &K::ContPriceUpdater, 18},
    {"ChickPeaPrice", &K::ChickPeaPriceUpdater, 0},
    {"MintPrice", &K::MintPriceUpdater, 0},
    {"SourPrice", &K::SourPriceUpdater, 0},
    {"HummusLights", &K::LightsUpdater, 0},
    {"HummusPlants", &K::PlantsUpdater, 0},
    {"HummusChairs", &K::ChairsUpdater, 0},
    {"HummusSpeakers", &K::SpeakersUpdater, kNotGoverned},
    {"HummusTV", &K::TVUpdater, kNotGoverned},
    {"HummusTables", &K::TablesUpdater, kNotGoverned},
};
}  // namespace

// The span points at a constant with static storage, so it stays valid for the whole run.
std::span<const FalafelRestKitchenUpdates::Selection> FalafelRestKitchenUpdates::selections() {
    return kSelections;
}

void FalafelRestKitchenUpdates::RegSlotsUpdater() { select(keys::RegSlots); }
// Where a key has a level member, as the price keys do, that member is what gets selected; plain
// keys such as RegSlots are passed whole.
void FalafelRestKitchenUpdates::RegBredPrice() { select(keys::RegPrice.level); }
void FalafelRestKitchenUpdates::TeaCupsUpdater() { select(keys::TeaCups); }
void FalafelRestKitchenUpdates::TeaPriceUpdater() { select(keys::TeaPrice.level); }
void FalafelRestKitchenUpdates::FalafelPlaceUpdater() { select(keys::FalafelPlace); }
void FalafelRestKitchenUpdates::FalafelPriceUpdater() { select(keys::FalafelPrice.level); }
// The button opens at level 4, where KUpgradeMaker also gives the first place; the book does not
// sell the step from 0, so the two numbers must move together.
void FalafelRestKitchenUpdates::HamamSlotsUpdater() { select(keys::HamamSlots); }
void FalafelRestKitchenUpdates::HamamPriceUpdater() { select(keys::HamamPrice.level); }
void FalafelRestKitchenUpdates::HummusPriceUpdater() { select(keys::HummusPrice.level); }
void FalafelRestKitchenUpdates::FoolPriceUpdater() { select(keys::FoolPrice.level); }
void FalafelRestKitchenUpdates::SaladRegPriceUpdater() { select(keys::SaladRegPrice.level); }
void FalafelRestKitchenUpdates::SaladTahPriceUpdater() { select(keys::SaladTahPrice.level); }
void FalafelRestKitchenUpdates::HotSaucePriceUpdater() { select(keys::HotSauce.level); }
// ContPortions is a plain key although the book pairs it with a price, because that price has its
// own key, ContPortionsPrice.
void FalafelRestKitchenUpdates::ContPortionsUpdater() { select(keys::ContPortions); }
void FalafelRestKitchenUpdates::ContPriceUpdater() { select(keys::ContPrice.level); }
void FalafelRestKitchenUpdates::ChickPeaPriceUpdater() { select(keys::ChickPeaPrice.level); }
void FalafelRestKitchenUpdates::MintPriceUpdater() { select(keys::MintPrice.level); }
void FalafelRestKitchenUpdates::SourPriceUpdater() { select(keys::SourPrice.level); }
void FalafelRestKitchenUpdates::LightsUpdater() { select(keys::HummusLights); }
void FalafelRestKitchenUpdates::PlantsUpdater() { select(keys::HummusPlants); }
void FalafelRestKitchenUpdates::ChairsUpdater() { select(keys::HummusChairs); }
void FalafelRestKitchenUpdates::SpeakersUpdater() { select(keys::HummusSpeakers); }
void FalafelRestKitchenUpdates::TVUpdater() { select(keys::HummusTV); }
void FalafelRestKitchenUpdates::TablesUpdater() { select(keys::HummusTables); }


template class upgrades::UpgradeSelection<FalafelRestKitchenUpdates>;
