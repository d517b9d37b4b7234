#pragma once
// Scene 0, the world map: the two restaurants with their windows (the grill's locked until it is
// bought or five videos are watched), the player's gold and diamonds, the free-reward buttons,
// the settings object and the language panel that greets a new player.
namespace engine {
class World;
}

namespace scenes {

inline constexpr const char* kWorldMapName = "WorldMap";

void buildWorldMap(engine::World& world);

}  // namespace scenes
