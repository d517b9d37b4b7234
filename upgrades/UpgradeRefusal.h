#pragma once
// Why a press on an upgrade page's buy button would buy nothing, in words for the player: nothing
// chosen, the upgrade complete, the step not sold, or what the balances still lack. Nothing when
// the press buys.
#include <optional>
#include <string_view>

#include "text/TapNotice.h"
#include "upgrades/UpgradeRules.h"

namespace upgrades {

std::optional<text::Reason> purchaseRefusal(const RestaurantUpgrades& book, std::string_view selected,
                                            int level, int gold, int diamonds);

}  // namespace upgrades
