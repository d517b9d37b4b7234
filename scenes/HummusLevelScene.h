#pragma once
// The hummus restaurant's level scenes: its layout (scenes/levels/layouts/hummus.json), its
// station kinds (scenes/HummusKitchen.h) and its dining room: the level driver `CusomerManager`
// and the design's customers in order of arrival, with their speech bubbles and patience bars.
#include "engine/World.h"
#include "scenes/LevelDesign.h"
#include "scenes/RestaurantLevel.h"

namespace scenes {

extern const Restaurant kHummusRestaurant;

void buildHummusLevel(engine::World& world, const levels::LevelDesign& design);
// The kitchen alone: every station of the hummus layout.
void buildHummusKitchen(engine::World& world);

}  // namespace scenes
