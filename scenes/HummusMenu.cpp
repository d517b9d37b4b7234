/*
 * Builds the hummus menu in steps: the frame comes first and returns the pages that the level list
 * and the upgrade page then fill. The same restaurant key goes to both. What sets this upgrade
 * page apart, its upgrades, fixed icons and starting levels, sits in one constant.
 */
#include "scenes/HummusMenu.h"

#include <array>

#include "core/ProgressKeys.h"
#include "hummus/KitchenUnlocks.h"
#include "scenes/ArabicLabels.h"
#include "scenes/MenuArt.h"
#include "scenes/RestaurantMenu.h"
#include "scenes/UpgradePage.h"
#include "upgrades/FKUpgradesLeftMenu.h"
#include "upgrades/FalafelRestKitchenUpdates.h"
#include "upgrades/HummusUpgradeRules.h"
#include "upgrades/KUpgradeMaker.h"

namespace scenes {
namespace {

// The icons that the icon table leaves to the scene.
const std::string_view* fixedIcon(std::string_view upgrade) {
    // The table is static and the loop binds its entries by reference, so the returned pointer
    // stays valid after the call. Looping over copies would leave it dangling.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFixed{{
        {"ChickPeaPrice", menuart::kChickPeaIcon},
        {"MintPrice", menuart::kMintIcon},
        {"SourPrice", menuart::kSourIcon},
    }};
    for (const auto& [name, icon] : kFixed)
        if (name == upgrade) return &icon;
    // Null means the name has no fixed icon; names must match exactly, including case.
    return nullptr;
}

// The upgrades sold before the kitchen serves their food.
const UpgradePageConfig kHummusUpgradePage{
    &upgrades::hummusUpgrades(), &fixedIcon,
    {{"ChickPeaPrice", kitchen::kSidesFrom}, {"MintPrice", kitchen::kSidesFrom}, {"SourPrice", kitchen::kSidesFrom}},
    keys::HummusRestaurant};

}  // namespace

void buildHummusMenu(engine::World& world) {
    const MenuLook& look = kHummusMenuLook;
    // Must run first, and with upgrades on, because both pages are dereferenced below.
    MenuPages pages = buildMenuFrame(world, look, /*withUpgrades=*/true);
    buildLevelList(world, *pages.levelsPage, keys::HummusRestaurant, look);
    buildUpgradePage<FalafelRestKitchenUpdates, KUpgradeMaker, FKUpgradesLeftMenu>(
        world, *pages.upgradesPage, pages.language, kHummusUpgradePage);
    addMenuLabels(world);
}

}  // namespace scenes
