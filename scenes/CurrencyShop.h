#pragma once
// The currency shop of the world map and of both restaurant menus: the gold and diamond shop
// panels with their fifteen packs and prices, the "+" buttons beside the totals that open them
// (at `goldPlus` and `diamondPlus`), and the IAPManager behind the packs. A pack credited
// plays the purchase sound and flies its coins or gems from its button (the shop's middle when
// the shop is shut) into its balance's badge (`flights`).
#include "core/BalanceFlight.h"
#include "engine/Audio.h"
#include "engine/World.h"

namespace scenes {

// The flights into and out of a screen's two balances.
struct BalanceFlights {
    core::BalanceFlight* gold = nullptr;
    core::BalanceFlight* diamonds = nullptr;
};

// A balance's flight, over every window and shop: its pieces go in and out of `badge`.
core::BalanceFlight& balanceFlight(engine::World& world, std::string name, engine::SceneObject& badge,
                                   std::string_view piece);
// Both balances' flights, gold coins and diamonds.
BalanceFlights balanceFlights(engine::World& world, engine::SceneObject& goldBadge,
                              engine::SceneObject& diamondBadge);

void buildCurrencyShop(engine::World& world, engine::AudioSource& open, engine::AudioSource& click,
                       engine::Vec2 goldPlus, engine::Vec2 diamondPlus, BalanceFlights flights);

}  // namespace scenes
