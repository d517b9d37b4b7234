#pragma once
// The station kinds of the grill: the grill places, the items' templates, the stick and
// vegetable dispensers, the plate template and the plate dispenser with its four places, the
// cola cup and its dispenser, and the trash. Where each stands and what it shows is the grill
// layout's (scenes/levels/layouts/grill.json).
#include "scenes/RestaurantLevel.h"

namespace scenes {

inline constexpr int kGrillStationKindCount = 8;
extern const StationKind kGrillStationKinds[kGrillStationKindCount];

}  // namespace scenes
