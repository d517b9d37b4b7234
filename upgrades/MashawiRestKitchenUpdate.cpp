/*
 * Ties each grill upgrade button to the upgrade it selects. The table pairs every handler with the
 * grill level that makes its button usable, and selections() hands it to the UpgradeSelection
 * base. A handler does one thing: it passes its upgrade's level key to select().
 */
#include "upgrades/MashawiRestKitchenUpdate.h"

namespace {
using M = MashawiRestKitchenUpdate;
// Elements 0 to 12 from the start, 13 and 14 from grill level 4, 15 and 16 from level 18: the
// kitchen offers koftah and peppers from level 4, sheesh and tomatoes from level 18.
constexpr M::Selection kSelections[] = {
    {"MangalMLevel", &M::MangalMLevel, 0},
    {"MangalVLevel", &M::MangalVLevel, 0},
    {"PlateLevel", &M::PlateLevel, 0},
    {"PlatePriceLevel", &M::PlatePriceLevel, 0},
    {"ColaPriceLevel", &M::ColaPriceLevel, 0},
    {"KababPriceLevel", &M::KababPriceLevel, 0},
    {"OnionsPriceLevel", &M::OnionsPriceLevel, 0},
    {"MashawiLights", &M::MLightUpdater, 0},
    {"MashawiPlants", &M::MPlatesUpdater, 0},
    {"MashawiChairs", &M::MChairsUpdater, 0},
    {"MashawiSpeakers", &M::MSpeakersUpdater, 0},
    {"MashawiTV", &M::MTVUpdater, 0},
    {"MashawiTables", &M::MTablesUpdater, 0},
    {"KoftahPriceLevel", &M::KoftahPriceLevel, 4},
    {"PeppersPriceLevel", &M::PeppersPriceLevel, 4},
    {"SheeshPriceLevel", &M::SheeshPriceLevel, 18},
    {"TomatoPriceLevel", &M::TomatoPriceLevel, 18},
};
}  // namespace

// The rows are ordered by unlock level, unlike the grill's book: KoftahPriceLevel is element 13
// here but the eighth rule there. Match the two by key, not by position.
std::span<const MashawiRestKitchenUpdate::Selection> MashawiRestKitchenUpdate::selections() {
    return kSelections;
}

// The keys:: prefix is needed: inside the class a bare MangalMLevel means this method.
void MashawiRestKitchenUpdate::MangalMLevel() { select(keys::MangalMLevel); }
void MashawiRestKitchenUpdate::MangalVLevel() { select(keys::MangalVLevel); }
void MashawiRestKitchenUpdate::PlateLevel() { select(keys::PlateLevel); }
// The price keys hold their level in a member, so .level is passed; PlateLevel is itself the level
// key.
void MashawiRestKitchenUpdate::PlatePriceLevel() { select(keys::PlatePriceLevel.level); }
void MashawiRestKitchenUpdate::ColaPriceLevel() { select(keys::ColaPriceLevel.level); }
void MashawiRestKitchenUpdate::KababPriceLevel() { select(keys::KababPriceLevel.level); }
void MashawiRestKitchenUpdate::OnionsPriceLevel() { select(keys::OnionsPriceLevel.level); }
void MashawiRestKitchenUpdate::KoftahPriceLevel() { select(keys::KoftahPriceLevel.level); }
void MashawiRestKitchenUpdate::PeppersPriceLevel() { select(keys::PeppersPriceLevel.level); }
void MashawiRestKitchenUpdate::SheeshPriceLevel() { select(keys::SheeshPriceLevel.level); }
void MashawiRestKitchenUpdate::TomatoPriceLevel() { select(keys::TomatoPriceLevel.level); }
void MashawiRestKitchenUpdate::MLightUpdater() { select(keys::MashawiLights); }
// Selects the plants, whatever its name suggests; the plates have PlateLevel and PlatePriceLevel.
void MashawiRestKitchenUpdate::MPlatesUpdater() { select(keys::MashawiPlants); }
void MashawiRestKitchenUpdate::MChairsUpdater() { select(keys::MashawiChairs); }
void MashawiRestKitchenUpdate::MSpeakersUpdater() { select(keys::MashawiSpeakers); }
void MashawiRestKitchenUpdate::MTVUpdater() { select(keys::MashawiTV); }
void MashawiRestKitchenUpdate::MTablesUpdater() { select(keys::MashawiTables); }

// Generates the template's members for this class here; a second such line elsewhere in the
// program would define them twice.
template class upgrades::UpgradeSelection<MashawiRestKitchenUpdate>;
