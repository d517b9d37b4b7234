#pragma once
// The tutorials' scene configuration: the hint image of each tutorial (its own object, fully
// transparent until its first hint, a tap target only once seen) and its hint spots, put
// beside the stations and the customer the hints point at, so that no hint hides what the
// player must touch. The spots are worked out from where the level's objects stand, so they
// follow the kitchen's layout.
#include <string_view>
#include <vector>

#include "engine/Math.h"

#include "engine/World.h"

namespace scenes {

// Adds the level tutorial of that name (a level design's `tutorial`) to hummus level `level`
// once it has been built; "" adds none, an unknown name logs a line and adds none.
void buildHummusTutorial(engine::World& world, std::string_view tutorial, int level);

// A hint card's box in world units: the card alone, not the see-through margin with the arrow.
struct HintBox {
    engine::Vec2 lo, hi;
    float overlap(const HintBox& other) const;  // the shared area, 0 when apart
};
HintBox hintCard(engine::Vec2 at);
// What the picture of hint `name` at `at` shows: its card and its arrow.
std::vector<HintBox> hintShows(std::string_view name, engine::Vec2 at);
// What the level's hint cards keep clear of, with the kitchen open up to `level`: the HUD row
// and the dining room above it, and every station the kitchen offers, with its places.
std::vector<HintBox> hintKeepClear(engine::World& world, int level);
// The spot for hint `name` nearest to `ideal` where its card and arrow cover none of
// `keepClear` (the least of them when every spot covers some), its card inside the screen.
engine::Vec2 clearSpot(std::string_view name, engine::Vec2 ideal, const std::vector<HintBox>& keepClear);

// Adds `WorldTut1` to the world map that has been built.
void buildWorldTutorial(engine::World& world);

}  // namespace scenes
