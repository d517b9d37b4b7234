#pragma once
// What each of the hummus restaurant's 24 upgrades costs and does, step by step, with its bonus
// keys ("Humtips", "HumCusTime", "HumLevTime") and the menu's selection ("SelectedKUpgrade").
#include "upgrades/UpgradeRules.h"

namespace upgrades {

const RestaurantUpgrades& hummusUpgrades();

}  // namespace upgrades
