#pragma once
// The world map's currency shop: the gold and diamond shop panels with their fifteen packs and
// prices, the buttons beside the totals that open them, and the IAPManager behind the packs.
#include "engine/Audio.h"
#include "engine/World.h"

namespace scenes {

void buildCurrencyShop(engine::World& world, engine::AudioSource& open, engine::AudioSource& click);

}  // namespace scenes
