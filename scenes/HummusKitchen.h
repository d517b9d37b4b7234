#pragma once
// The station kinds of the hummus kitchen: product templates, bread piles with their places, the
// ingredient bowls and their spoons, the falafel fryer and its portions, the tea stove and its
// pots, the trash, and the level's settings objects. Where each stands and what it shows is the
// hummus layout's (scenes/levels/layouts/hummus.json).
#include "scenes/RestaurantLevel.h"

namespace scenes {

inline constexpr int kHummusStationKindCount = 9;
extern const StationKind kHummusStationKinds[kHummusStationKindCount];

}  // namespace scenes
