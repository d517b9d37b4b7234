#pragma once
// The restaurants' level scenes: hummus numbers 2 to 41 ("HummusRestLevel1" to
// "HummusRestLevel40"), grill numbers 43 to 82 ("MashawiRestLevel1" to "MashawiRestLevel40"),
// each built from its design file under the assets' levels/hummus/ or levels/grill/.
#include <string>

#include "engine/World.h"
#include "scenes/LevelDesign.h"

namespace scenes {

void registerLevelScenes(engine::World& world);

// Loads the level scene of a parsed design in its restaurant, named and numbered by its
// restaurant and level.
void loadDesign(engine::World& world, const levels::LevelDesign& design);

// Loads the level scene a design file describes, named and numbered by its restaurant and
// level, in place of the built-in design. False (and why, naming the file and the field) when
// the file is unreadable, malformed or out of range.
bool loadDesignScene(engine::World& world, const std::string& file, std::string& error);

}  // namespace scenes
