#include "upgrades/GrillUpgradeRules.h"

namespace upgrades {
namespace {

// The kitchen's first two steps cost gold only, as most of the hummus restaurant's do: the grill
// pays no diamonds of its own, and a player who came with few can still make its kitchen grow;
// the last steps and the dining room's upgrades take diamonds.
constexpr std::array<UpgradeRule, 17> kUpgrades{{
    unpriced(keys::MangalMLevel, levelOnly(300, 0), levelOnly(500, 0), levelOnly(700, 3)),
    unpriced(keys::MangalVLevel, levelOnly(300, 0), levelOnly(500, 0), levelOnly(600, 4)),
    unpriced(keys::PlateLevel, levelOnly(300, 0), levelOnly(500, 0), levelOnly(700, 5)),
    priced(keys::PlatePriceLevel, price(500, 0, 9), price(700, 0, 10), price(800, 5, 11)),
    priced(keys::ColaPriceLevel, price(500, 0, 9), price(700, 0, 10), price(800, 5, 11)),
    priced(keys::KababPriceLevel, price(400, 0, 11), price(600, 0, 12), price(800, 5, 13)),
    priced(keys::OnionsPriceLevel, price(400, 0, 9), price(500, 0, 10), price(600, 4, 11)),
    priced(keys::KoftahPriceLevel, price(400, 0, 11), price(600, 0, 12), price(800, 5, 13)),
    priced(keys::SheeshPriceLevel, price(400, 0, 11), price(600, 0, 12), price(800, 5, 13)),
    priced(keys::PeppersPriceLevel, price(400, 0, 9), price(500, 0, 10), price(600, 4, 11)),
    priced(keys::TomatoPriceLevel, price(400, 0, 9), price(500, 0, 10), price(600, 4, 11)),
    unpriced(keys::MashawiLights, kLightsSteps),
    unpriced(keys::MashawiPlants, kPlantsSteps),
    unpriced(keys::MashawiChairs, kChairsSteps),
    unpriced(keys::MashawiSpeakers, kSpeakersSteps),
    unpriced(keys::MashawiTV, kTVSteps),
    unpriced(keys::MashawiTables, kTablesSteps),
}};

constexpr RestaurantUpgrades kGrill{kUpgrades, keys::SelectedMashawiUpgrade, keys::MashawiTips,
                                    keys::MashawiCusTime, keys::MashawiLevTime};

}  // namespace

// kGrill is a compile-time constant, so the reference is usable even during static initialisation.
const RestaurantUpgrades& grillUpgrades() { return kGrill; }

}  // namespace upgrades
