#pragma once
// Every scene of the game, registered under its number and name.
namespace engine {
class World;
class Console;
}  // namespace engine

// Registers the game's scenes with `world` and, when a console drives the game, the game's own
// console commands (`console` is null in a window).
void registerGameScenes(engine::World& world, engine::Console* console);

// The progress brought in from a file (map/ProgressTransfer.h) on the screen being built, with
// the question it asks before a file replaces the progress.
void addProgressTransfer(engine::World& world);

// The window lost focus or went to the background: in a level, the game pauses itself through
// its own pause button, as the player would.
void onFocusLost(engine::World& world);

// The back key (Esc): closes the topmost panel, pauses or resumes a level (or leaves its
// results for the menu), goes from a restaurant menu back to the world map.
void onBackKey(engine::World& world);

// The screen stays on while a level runs.
bool keepScreenOn(const engine::World& world);
