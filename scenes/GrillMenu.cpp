#include "scenes/GrillMenu.h"

#include "core/ProgressKeys.h"
#include "scenes/ArabicLabels.h"
#include "scenes/RestaurantMenu.h"

namespace scenes {

void buildGrillMenu(engine::World& world) {
    MenuPages pages = buildMenuFrame(world, /*withUpgrades=*/false);
    buildLevelList(world, *pages.levelsPage, keys::MashawiRestaurant);
    addMenuLabels(world);
}

}  // namespace scenes
