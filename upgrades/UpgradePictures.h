#pragma once
// The pictures of the upgrade menus: each upgrade button's icon (both restaurants) and the side
// panel's picture of an upgrade at its current level, Arabic or English by `language`.
#include <optional>
#include <string>
#include <string_view>

namespace upgrades {

// The icon of the upgrade button named `upgrade`; nullopt for a name without one (the scene's
// picture stays).
std::optional<std::string> upgradeIcon(std::string_view upgrade, std::string_view language);

// The side panel's picture of hummus upgrade `upgrade` at `level` (0 to 3); nullopt for another
// name or level.
std::optional<std::string> sidePanelPicture(std::string_view upgrade, int level,
                                            std::string_view language);
// The same for grill upgrade `upgrade`.
std::optional<std::string> grillSidePanelPicture(std::string_view upgrade, int level,
                                                 std::string_view language);

}  // namespace upgrades
