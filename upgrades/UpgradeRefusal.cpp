#include "upgrades/UpgradeRefusal.h"

#include <algorithm>

#include "text/TapReasons.h"

namespace upgrades {

std::optional<text::Reason> purchaseRefusal(const RestaurantUpgrades& book, std::string_view selected,
                                            int level, int gold, int diamonds) {
    if (!book.find(selected)) return text::chooseAnUpgrade();
    if (level > 2) return text::fullyUpgraded();
    const std::optional<UpgradeStep> step = book.step(selected, level);
    if (!step) return text::comesWithItsStation();
    if (affordable(*step, gold, diamonds)) return std::nullopt;
    // A balance below 0 lacks its own depth too: a free step still wants 0 diamonds.
    return text::missing(std::max(step->gold - gold, 0), std::max(step->diamonds - diamonds, 0));
}

}  // namespace upgrades
