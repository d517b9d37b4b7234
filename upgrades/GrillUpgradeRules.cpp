#include "upgrades/GrillUpgradeRules.h"

namespace upgrades {
namespace {

// The restaurant upgrades cost and give what their hummus counterparts do.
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
    unpriced(keys::MashawiLights, tips(1200, 10, 2), tips(1500, 12, 2), tips(2000, 15, 4)),
    unpriced(keys::MashawiPlants, tips(1300, 12, 2), tips(1500, 14, 2), tips(2500, 16, 4)),
    unpriced(keys::MashawiChairs, patience(500, 0, 1), patience(700, 0, 2), patience(800, 5, 4)),
    unpriced(keys::MashawiSpeakers, patience(400, 0, 1), patience(600, 2, 2), patience(800, 5, 4)),
    unpriced(keys::MashawiTV, levelTime(500, 0, 1), levelTime(700, 0, 4), levelTime(800, 5, 7)),
    unpriced(keys::MashawiTables, levelTime(400, 0, 1), levelTime(600, 2, 4), levelTime(800, 5, 7)),
}};

constexpr RestaurantUpgrades kGrill{kUpgrades, keys::SelectedMashawiUpgrade, keys::MashawiTips,
                                    keys::MashawiCusTime, keys::MashawiLevTime};

}  // namespace

const RestaurantUpgrades& grillUpgrades() { return kGrill; }

}  // namespace upgrades
