#pragma once
// The upgrade page of a restaurant menu, built the same way for both restaurants: the kitchen
// and restaurant panels of upgrade buttons (each named after its upgrade, with three stars that
// pop in when bought, its icon, and while it is locked a badge with the level it opens at), the
// tabs, the side picture, the two buy buttons with the price of the selected step, the glow
// under the selected button (the side picture hides with it while the selected upgrade is on the
// other tab). The menu's top bar shows the gold and diamonds (scenes/RestaurantMenu.cpp). The
// restaurant gives its three components: `Selector` (the selection, upgrades/UpgradeSelection.h), `Maker` (the buy button,
// upgrades/UpgradeMaker.h) and `SidePanel` (upgrades/UpgradeSidePanel.h).
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "scenes/MenuUi.h"
#include "upgrades/UpgradeMaker.h"
#include "upgrades/UpgradeRules.h"

namespace scenes {

// What differs between the restaurants' pages besides their components.
struct UpgradePageConfig {
    const upgrades::RestaurantUpgrades* book;
    // The icon of an upgrade that the icon table leaves to the scene (localized), or null.
    const std::string_view* (*fixedIcon)(std::string_view upgrade) = nullptr;
    // Upgrades sold before their food is served, with the level it is served from; and the
    // restaurant name whose "LastUnlocked" tells how far the player is.
    std::vector<std::pair<std::string, int>> servedFrom = {};
    std::string_view restaurant = {};
};

// The parts of the page that the restaurant's components are put on.
struct UpgradePageParts {
    engine::World* world;
    engine::SceneObject* page;
    const UpgradePageConfig* config;
    std::string language;
    engine::SceneObject* kitchen;
    engine::SceneObject* rest;
    engine::SceneObject* sidePicture;
    engine::SceneObject* buyButtons[2];  // the kitchen's, the restaurant's
    engine::AudioSource* click;
    engine::AudioSource* bought;
};

// `sidePanelName` names the side picture after its component.
UpgradePageParts buildUpgradePageFrame(engine::World& world, engine::SceneObject& page,
                                       const std::string& language, const UpgradePageConfig& config,
                                       std::string_view sidePanelName);
// The button of upgrade `upgrade` on its panel, stars and icon included, without its Button;
// `opensAt` above 0 gives it the badge of the level it opens at.
engine::SceneObject& upgradeButton(UpgradePageParts& parts, std::string_view upgrade, int opensAt);
// The tabs, the glow under the selected button: what needs every button built.
void finishUpgradePage(UpgradePageParts& parts, const std::vector<engine::ObjectRef>& buttons);

template <class Selector, class Maker, class SidePanel>
void buildUpgradePage(engine::World& world, engine::SceneObject& page, const std::string& language,
                      const UpgradePageConfig& config) {
    UpgradePageParts parts = buildUpgradePageFrame(world, page, language, config, SidePanel::kTypeName);
    parts.sidePicture->addComponent<SidePanel>();
    for (engine::SceneObject* buy : parts.buyButtons) {
        auto* maker = buy->addComponent<Maker>();
        maker->upgradeSound = parts.bought;
        buy->addComponent<engine::Button>(buy->getComponent<engine::Image>()->size)
            ->template addClick<upgrades::UpgradeMaker<Maker>>(maker, &Maker::KitchedUpgradeButton);
    }
    auto* selector = menuui::node(world, std::string(Selector::kTypeName), &page, {}, menuui::kPageOrder)
                         .template addComponent<Selector>();
    selector->button2sound = parts.click;
    const auto selections = Selector::selections();
    for (size_t i = 0; i < selections.size(); ++i) {
        engine::SceneObject& b = upgradeButton(parts, selections[i].upgrade, selections[i].fromLevel);
        auto* button = b.addComponent<engine::Button>(b.getComponent<engine::Image>()->size);
        button->addClick(selector, selections[i].select);
        // Outside the unlock rule a button is usable from the start.
        button->interactable = i >= Selector::kGoverned;
        selector->button.push_back(b.ref());
    }
    finishUpgradePage(parts, selector->button);
}

}  // namespace scenes
