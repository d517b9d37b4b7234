#pragma once
// The grill restaurant's level scenes: its layout (scenes/levels/layouts/grill.json), its station
// kinds (scenes/GrillKitchen.h) and its dining room: the level driver `MashawiCustomerManager`
// and the design's customers in order of arrival (each picks its own look), with speech
// bubbles that show the grill's products.
#include "engine/World.h"
#include "scenes/LevelDesign.h"
#include "scenes/RestaurantLevel.h"

namespace scenes {

extern const Restaurant kGrillRestaurant;

void buildGrillLevel(engine::World& world, const levels::LevelDesign& design);

}  // namespace scenes
