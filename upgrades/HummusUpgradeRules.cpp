/*
 * Holds the hummus restaurant's upgrade rules as one compile-time table, bundled with its
 * selection and bonus keys and reached through hummusUpgrades(). The steps of a rule follow the
 * upgrade's level. RegSlots, HamamSlots and ContPortions begin with notSold, since their first
 * place comes from KUpgradeMaker: it writes level 1, and RegSlots then goes on with levelOnly(300,
 * 0) to reach level 2. The rules from lights to tables use step lists shared with the grill's
 * book.
 */
#include "upgrades/HummusUpgradeRules.h"

namespace upgrades {
namespace {

// The price steps give the product's new price; note the tea's 7, 8, 10.
constexpr std::array<UpgradeRule, 24> kUpgrades{{
    priced(keys::RegPrice, price(500, 0, 6), price(700, 0, 8), price(800, 5, 9)),
    unpriced(keys::RegSlots, notSold, levelOnly(300, 0), levelOnly(500, 0)),
    priced(keys::FalafelPrice, price(500, 0, 11), price(700, 0, 12), price(800, 5, 13)),
    unpriced(keys::FalafelPlace, levelOnly(400, 0), levelOnly(600, 0), levelOnly(800, 3)),
    unpriced(keys::TeaCups, levelOnly(700, 0), levelOnly(1500, 5), levelOnly(1800, 9)),
    priced(keys::TeaPrice, price(1300, 5, 7), price(1800, 7, 8), price(2500, 10, 10)),
    unpriced(keys::HamamSlots, notSold, levelOnly(300, 0), levelOnly(500, 5)),
    priced(keys::HamamPrice, price(600, 0, 6), price(800, 2, 8), price(900, 5, 9)),
    priced(keys::HummusPrice, price(500, 0, 11), price(700, 0, 12), price(900, 5, 13)),
    priced(keys::FoolPrice, price(500, 0, 11), price(700, 0, 12), price(900, 5, 13)),
    priced(keys::SaladRegPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::SaladTahPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::HotSauce, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    // The containers' purchase writes a price that nothing reads.
    {keys::ContPortions, keys::ContPortionsPrice, {notSold, price(800, 0, 2), price(900, 5, 3)}},
    priced(keys::ContPrice, price(800, 5, 7), price(900, 5, 8), price(1000, 10, 9)),
    priced(keys::ChickPeaPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::MintPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::SourPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    unpriced(keys::HummusLights, kLightsSteps),
    unpriced(keys::HummusPlants, kPlantsSteps),
    unpriced(keys::HummusChairs, kChairsSteps),
    unpriced(keys::HummusSpeakers, kSpeakersSteps),
    unpriced(keys::HummusTV, kTVSteps),
    unpriced(keys::HummusTables, kTablesSteps),
}};

// Keep the key order: the selection first, then Humtips, HumCusTime and HumLevTime, matching the
// grill's book. kUpgrades must stand above, since a constant expression can only use what is
// already defined.
constexpr RestaurantUpgrades kHummus{kUpgrades, keys::SelectedKUpgrade, keys::Humtips,
                                     keys::HumCusTime, keys::HumLevTime};

}  // namespace

// The reference stays valid for the whole run, since kHummus has static storage.
const RestaurantUpgrades& hummusUpgrades() { return kHummus; }

}  // namespace upgrades
