#pragma once
// The pictures of the upgrade menus: each upgrade button's icon (both restaurants) and the side
// panel's picture of an upgrade at its current level, Arabic or English by `language`; and the
// words the button shows under its icon, a live label (the icons carry no words).
#include <optional>
#include <string>
#include <string_view>

#include "upgrades/UpgradeRules.h"

namespace upgrades {

struct UpgradeCaption {
    std::string_view upgrade;
    std::string_view arabic;  // logical order
    std::string_view english;
};

// The caption of the upgrade button named `upgrade`, or null for a name without one.
const UpgradeCaption* upgradeCaption(std::string_view upgrade);

struct UpgradeWords {
    std::string_view arabic;  // logical order
    std::string_view english;
};

// What buying `upgrade` of `book` changes, the line under the side picture's illustration: read
// from its rule (a price, tips, patience, level time), or for a kitchen-only upgrade from what
// its level gives the kitchen (a cooking time, places). Null for a name the book does not hold.
const UpgradeWords* upgradeEffectLine(const RestaurantUpgrades& book, std::string_view upgrade);

// The icon of the upgrade button named `upgrade`, one picture for both languages; nullopt for a
// name without one (the scene's picture stays).
std::optional<std::string> upgradeIcon(std::string_view upgrade);

// The side panel's picture of hummus upgrade `upgrade` at `level` (0 to 3); nullopt for another
// name or level.
std::optional<std::string> sidePanelPicture(std::string_view upgrade, int level,
                                            std::string_view language);
// The same for grill upgrade `upgrade`.
std::optional<std::string> grillSidePanelPicture(std::string_view upgrade, int level,
                                                 std::string_view language);

}  // namespace upgrades
