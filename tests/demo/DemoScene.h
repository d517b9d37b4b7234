#pragma once
// A small scene that shows every engine feature the console can reach: a background, a sprite
// that counts and follows the pointer, a UI button that counts clicks into the store, a label,
// a particle system and a delayed call. docs/automation.md lists its objects.
namespace engine {
class World;
}

inline constexpr int kDemoScene = 99;

void buildDemoScene(engine::World& world);
// Makes the demo's class-wide values readable by the console's `state`.
void registerDemoClassValues();
