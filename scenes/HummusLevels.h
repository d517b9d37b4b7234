#pragma once
// The hummus restaurant's level scenes: numbers 2 to 41, named "HummusRestLevel1" to
// "HummusRestLevel40", each built from its design file under the assets' levels/hummus/.
#include <string>

#include "engine/World.h"

namespace scenes {

void registerHummusLevels(engine::World& world);

// Loads the level scene a design file describes, named and numbered by its restaurant and
// level, in place of the built-in design. False (and why, naming the file and the field) when
// the file is unreadable, malformed or out of range, or its restaurant has no level builder yet.
bool loadDesignScene(engine::World& world, const std::string& file, std::string& error);

}  // namespace scenes
