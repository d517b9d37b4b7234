#pragma once
// The tutorials' scene configuration: the hint image of each tutorial (its own object, fully
// transparent until its first hint, a tap target only once seen) and its hint spots, put
// beside the stations and the customer the hints point at, so that no hint hides what the
// player must touch. The spots are worked out from where the level's objects stand, so they
// follow the kitchen's layout.
#include <string_view>

#include "engine/World.h"

namespace scenes {

// Adds the level tutorial of that name (a level design's `tutorial`) to a hummus level that has
// been built; "" adds none, an unknown name logs a line and adds none.
void buildHummusTutorial(engine::World& world, std::string_view tutorial);

// Adds `WorldTut1` to the world map that has been built.
void buildWorldTutorial(engine::World& world);

}  // namespace scenes
