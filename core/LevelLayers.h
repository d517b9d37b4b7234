#pragma once
// Drawing orders of a level's screens, back to front. The kitchen and the dining room are world
// sprites beneath all of these (the customers behind the dining room's front, walking ones
// behind seated ones); a product the player holds rises among them (lift()), over the
// bars along the counter and under the notices, the results and the pause screen, so it never
// slides under the HUD on its way to a customer; let go, it is a kitchen sprite again.
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

namespace core::layers {

inline constexpr int kHud = 100;
inline constexpr int kHeldProduct = 140;
inline constexpr int kBanner = 150;
inline constexpr int kResults = 200;
inline constexpr int kLevelUp = 300;
inline constexpr int kPause = 400;

// Where a product lies on the counter or a place.
inline constexpr int kRestingProduct = 4;

// The customers: walking in or out in their lane, behind the ones seated at the counter.
inline constexpr int kWalkingCustomer = -3;
inline constexpr int kSeatedCustomer = -2;

inline void setHeld(engine::SceneObject& product, bool held) {
    product.order = held ? kHeldProduct : kRestingProduct;
    if (auto* sprite = product.getComponent<engine::SpriteRenderer>()) sprite->drawWithUi = held;
}

}  // namespace core::layers
