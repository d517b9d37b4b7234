#pragma once
// The currency shop of the world map and of both restaurant menus: the gold and diamond shop
// panels with their fifteen packs and prices, the "+" buttons beside the totals that open them
// (at `goldPlus` and `diamondPlus`), and the IAPManager behind the packs.
#include "engine/Audio.h"
#include "engine/World.h"

namespace scenes {

void buildCurrencyShop(engine::World& world, engine::AudioSource& open, engine::AudioSource& click,
                       engine::Vec2 goldPlus, engine::Vec2 diamondPlus);

}  // namespace scenes
