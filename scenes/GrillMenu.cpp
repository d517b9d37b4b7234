#include "scenes/GrillMenu.h"

#include "core/ProgressKeys.h"
#include "scenes/ArabicLabels.h"
#include "scenes/MenuArt.h"
#include "scenes/RestaurantMenu.h"

namespace scenes {

void buildGrillMenu(engine::World& world) {
    const MenuLook& look = kGrillMenuLook;
    MenuPages pages = buildMenuFrame(world, look, /*withUpgrades=*/false);
    buildLevelList(world, *pages.levelsPage, keys::MashawiRestaurant, look);
    addMenuLabels(world, /*pageTitle=*/false);  // the grill's levels page carries its title
}

}  // namespace scenes
