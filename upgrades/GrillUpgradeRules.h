#pragma once
// What each of the grill restaurant's 17 upgrades costs and does, step by step, with its bonus
// keys ("MashawiTips", "MashawiCusTime", "MashawiLevTime") and the menu's selection
// ("SelectedMashawiUpgrade"). Every grill upgrade is sold from level 0.
#include "upgrades/UpgradeRules.h"

namespace upgrades {

const RestaurantUpgrades& grillUpgrades();

}  // namespace upgrades
