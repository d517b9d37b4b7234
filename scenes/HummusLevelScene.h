#pragma once
// Builds a hummus level scene from its design: the dining room with its four seats, the
// customers in order of arrival with their speech bubbles and patience bars, the level driver,
// the clock ("Image (1)"), the cash pile template and the (still empty) results screen. The
// kitchen and the scoring HUD are added to the same scene by their own builders.
#include "engine/World.h"
#include "scenes/LevelDesign.h"

namespace scenes {

void buildHummusLevel(engine::World& world, const levels::LevelDesign& design);

// The scene shown when a built-in design cannot be loaded: the error, and nothing that could
// touch the saved progress.
void buildDesignError(engine::World& world, const std::string& error);

}  // namespace scenes
