#pragma once
// What both restaurant menus share: the background, the two pages under a LevelSelectionPanel
// (child 0 the level list, child 1 the upgrade menu), the buttons back to the map and between
// the pages, and the level list of 40 levels, the first configured unlocked.
#include <string>
#include <string_view>

namespace engine {
class World;
class SceneObject;
}  // namespace engine
class LevelSelectionPanel;

namespace scenes {

struct MenuPages {
    LevelSelectionPanel* selection;
    engine::SceneObject* levelsPage;
    engine::SceneObject* upgradesPage;
    std::string language;
};

// `withUpgrades` adds the button that opens the upgrade page.
MenuPages buildMenuFrame(engine::World& world, bool withUpgrades);
void buildLevelList(engine::World& world, engine::SceneObject& page, std::string_view restaurant);

}  // namespace scenes
