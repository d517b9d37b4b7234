#pragma once
// Scene 42, the grill restaurant's menu: its level list. The upgrade page and the level scenes
// come with the grill restaurant; until then a level button logs that its scene is missing.
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kGrillMenuName = "GrillMenu";

void buildGrillMenu(engine::World& world);

}  // namespace scenes
