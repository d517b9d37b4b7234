/*
 * Holds the grill's upgrade rules as one compile-time table and hands it out, with its selection
 * and bonus keys, through grillUpgrades(). The rules from lights to tables use the same step lists
 * as the hummus book, so a change to those lists reaches both restaurants.
 */
#include "upgrades/GrillUpgradeRules.h"

namespace upgrades {
namespace {

// Keep the 17 equal to the number of rows: more rows do not compile, but fewer can leave blank
// rules at the end. In a priced step the last number is the new price, so PlatePriceLevel goes 9,
// 10, 11.
constexpr std::array<UpgradeRule, 17> kUpgrades{{
    unpriced(keys::MangalMLevel, levelOnly(300, 0), levelOnly(500, 2), levelOnly(700, 3)),
    unpriced(keys::MangalVLevel, levelOnly(300, 0), levelOnly(500, 2), levelOnly(600, 4)),
    unpriced(keys::PlateLevel, levelOnly(300, 0), levelOnly(500, 3), levelOnly(700, 5)),
    priced(keys::PlatePriceLevel, price(500, 0, 9), price(700, 3, 10), price(800, 5, 11)),
    priced(keys::ColaPriceLevel, price(500, 0, 9), price(700, 2, 10), price(800, 5, 11)),
    priced(keys::KababPriceLevel, price(400, 0, 11), price(600, 2, 12), price(800, 5, 13)),
    priced(keys::OnionsPriceLevel, price(400, 0, 9), price(500, 2, 10), price(600, 4, 11)),
    priced(keys::KoftahPriceLevel, price(400, 0, 11), price(600, 2, 12), price(800, 5, 13)),
    priced(keys::SheeshPriceLevel, price(400, 0, 11), price(600, 2, 12), price(800, 5, 13)),
    priced(keys::PeppersPriceLevel, price(400, 0, 9), price(500, 2, 10), price(600, 4, 11)),
    priced(keys::TomatoPriceLevel, price(400, 0, 9), price(500, 2, 10), price(600, 4, 11)),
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
