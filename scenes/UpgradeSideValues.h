#pragma once
// What the side picture of an upgrade page shows for `upgrade` of `book` at `level` (0 to 2):
// the value now and after the next step, read from the rules the game plays by (the menu's
// prices, the restaurant's bonuses, the kitchen's cooking times and places), and the step's
// cost. A level whose step is not sold (the first place of a counter comes with it) shows the
// next step's change. Nullopt for another name or level.
#include <optional>
#include <string_view>

#include "upgrades/UpgradeRules.h"
#include "upgrades/UpgradeSideNumbers.h"

namespace scenes {

std::optional<upgrades::SideValues> upgradeSideValues(const upgrades::RestaurantUpgrades& book,
                                                      std::string_view upgrade, int level);

}  // namespace scenes
