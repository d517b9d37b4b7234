#pragma once
// The hummus upgrade menu's side panel (upgrades/UpgradeSidePanel.h): the picture of the upgrade
// selected under "SelectedKUpgrade" at its current level, in the chosen language.
#include "upgrades/HummusUpgradeRules.h"
#include "upgrades/UpgradePictures.h"
#include "upgrades/UpgradeSidePanel.h"

class FKUpgradesLeftMenu : public upgrades::UpgradeSidePanel<FKUpgradesLeftMenu> {
public:
    static constexpr std::string_view kTypeName = "FKUpgradesLeftMenu";

    static const upgrades::RestaurantUpgrades& book() { return upgrades::hummusUpgrades(); }
    static std::optional<std::string> picture(std::string_view upgrade, int level,
                                              std::string_view language) {
        return upgrades::sidePanelPicture(upgrade, level, language);
    }
};
