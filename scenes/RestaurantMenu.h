#pragma once
// What both restaurant menus share: the background, the two pages under a LevelSelectionPanel
// (child 0 the level list, child 1 the upgrade menu), the buttons back to the map and between
// the pages, and the level list of 40 levels, the first configured unlocked.
#include <string>
#include <string_view>

#include "scenes/MenuArt.h"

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

// Each restaurant menu's own pictures.
struct MenuLook {
    std::string_view background;
    std::string_view levelsPanel;
    bool levelsPanelLocalized;  // the picture carries its title in words
    std::string_view upgradesPanel;  // localized
    std::string_view levelButton;
};

inline constexpr MenuLook kHummusMenuLook{menuart::kMenuBackground, menuart::kLevelsPanel, false,
                                         menuart::kUpgradesPanel, menuart::kLevelButton};
inline constexpr MenuLook kGrillMenuLook{menuart::kMashawiMenuBackground, menuart::kMashawiLevelsPanel, true,
                                        menuart::kMashawiUpgradesPanel, menuart::kMashawiLevelButton};

// `withUpgrades` adds the button that opens the upgrade page.
MenuPages buildMenuFrame(engine::World& world, const MenuLook& look, bool withUpgrades);
void buildLevelList(engine::World& world, engine::SceneObject& page, std::string_view restaurant,
                    const MenuLook& look = kHummusMenuLook);

}  // namespace scenes
