#pragma once
// The grill upgrade menu's side panel (upgrades/UpgradeSidePanel.h): the picture of the upgrade
// selected under "SelectedMashawiUpgrade" at its current level, in the chosen language. A hummus
// name left in the selection keeps the picture as it is.
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/UpgradePictures.h"
#include "upgrades/UpgradeSidePanel.h"

class MashawiUpgradeLeftMenu : public upgrades::UpgradeSidePanel<MashawiUpgradeLeftMenu> {
public:
    static constexpr std::string_view kTypeName = "MashawiUpgradeLeftMenu";

    static const upgrades::RestaurantUpgrades& book() { return upgrades::grillUpgrades(); }
    static std::optional<std::string> picture(std::string_view upgrade, int level,
                                              std::string_view language) {
        return upgrades::grillSidePanelPicture(upgrade, level, language);
    }
};
