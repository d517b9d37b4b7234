#pragma once
// Scene 42, the grill restaurant's menu, in its own look: its level list of scenes 43 to 82
// ("MashawiRestLevel1" to "MashawiRestLevel40") and the grill's upgrade page (scenes/UpgradePage.h).
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kGrillMenuName = "GrillMenu";

void buildGrillMenu(engine::World& world);

}  // namespace scenes
