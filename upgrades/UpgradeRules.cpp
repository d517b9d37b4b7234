/*
 * Looks up upgrades and their next steps in a book's table, without touching the store.
 */
#include "upgrades/UpgradeRules.h"

#include <algorithm>

namespace upgrades {

const UpgradeRule* RestaurantUpgrades::find(std::string_view name) const {
    auto it = std::find_if(rules.begin(), rules.end(),
                           [name](const UpgradeRule& u) { return u.name() == name; });
    // Points into the storage behind `rules`, so it lasts only as long as that table.
    return it == rules.end() ? nullptr : &*it;
}

std::optional<UpgradeStep> RestaurantUpgrades::step(std::string_view name, int level) const {
    const UpgradeRule* upgrade = find(name);
    // Level 3 equals the number of steps, so a complete upgrade has nothing to sell.
    if (!upgrade || level < 0 || level >= static_cast<int>(upgrade->steps.size())) return {};
    return upgrade->steps[static_cast<size_t>(level)];
}

}  // namespace upgrades
