#pragma once
// Every scene of the game, registered under its number and name.
namespace engine {
class World;
class Console;
}  // namespace engine

// Registers the game's scenes with `world` and, when a console drives the game, the game's own
// console commands (`console` is null in a window).
void registerGameScenes(engine::World& world, engine::Console* console);

// The window lost focus or went to the background: in a level, the game pauses itself through
// its own pause button, as the player would.
void onFocusLost(engine::World& world);
