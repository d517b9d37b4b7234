#pragma once
// Scene 1, the hummus restaurant's menu: the level list and the upgrade menu (kitchen and
// restaurant tabs, the 24 upgrade buttons, the side picture and the buy button; UpgradePage.h).
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kHummusMenuName = "HummusMenu";

void buildHummusMenu(engine::World& world);

}  // namespace scenes
