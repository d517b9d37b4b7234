/*
 * Puts together the grill's menu from shared builders: a frame with two pages, then the level list
 * on one and the upgrade page, driven by the grill's own rules and components, on the other.
 */
#include "scenes/GrillMenu.h"

#include "core/ProgressKeys.h"
#include "scenes/ArabicLabels.h"
#include "scenes/MenuArt.h"
#include "scenes/RestaurantMenu.h"
#include "scenes/UpgradePage.h"
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/MashawiRestKitchenUpdate.h"
#include "upgrades/MashawiUpgradeLeftMenu.h"
#include "upgrades/MashawiUpgradeMaker.h"

namespace scenes {
namespace {
const UpgradePageConfig kGrillUpgradePage{&upgrades::grillUpgrades()};
}

void buildGrillMenu(engine::World& world) {
    const MenuLook& look = kGrillMenuLook;
    // Must come first: the later steps fill the pages and use the language it returns.
    MenuPages pages = buildMenuFrame(world, look, /*withUpgrades=*/true);
    buildLevelList(world, *pages.levelsPage, keys::MashawiRestaurant, look);
    buildUpgradePage<MashawiRestKitchenUpdate, MashawiUpgradeMaker, MashawiUpgradeLeftMenu>(
        world, *pages.upgradesPage, pages.language, kGrillUpgradePage);
    addMenuLabels(world, /*pageTitle=*/false);  // the grill's levels page carries its title
}

}  // namespace scenes
