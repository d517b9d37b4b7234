/*
 * Plays a short timed effect driven by one clock, age_. showAt() sets it to zero and update()
 * advances it to kSeconds, then hides the picture; from then on update() returns at once until the
 * next showAt().
 */
#include "core/RefusedDrop.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace core {

RefusedDrop* RefusedDrop::of(engine::World& world) {
    engine::SceneObject* o = world.find(kObjectName);
    return o ? o->getComponent<RefusedDrop>() : nullptr;
}

void RefusedDrop::onCreate() {
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>()) sprite->enabled = false;
}

void RefusedDrop::showAt(engine::Vec2 at) {
    at_ = at;
    age_ = 0.0f;
    ++shows;
    if (auto* s = sound.get()) s->play();
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>()) sprite->enabled = true;
    object().setPosition(at_);
}

// A quick side-to-side shake that dies down, a pop in size, a fade at the end.
void RefusedDrop::update() {
    if (age_ >= kSeconds) return;
    // Unscaled time, so slowing or stopping the game's clock does not hold the cross on screen.
    age_ += world().time().unscaledDeltaTime;
    auto* sprite = object().getComponent<engine::SpriteRenderer>();
    if (age_ >= kSeconds) {
        if (sprite) sprite->enabled = false;
        return;
    }
    const float t = age_ / kSeconds;
    // Offset from at_, not from the current position, so the shake cannot drift.
    object().setPosition({at_.x + 0.3f * std::sin(age_ * 45.0f) * (1.0f - t), at_.y});
    const float pop = 0.7f + 0.3f * std::min(1.0f, t * 6.0f);
    object().setLocalScale({pop, pop});
    // Stays opaque until t passes 2/3, then fades; at t = 0.9 alpha is 0.3.
    if (sprite) sprite->color.a = std::clamp((1.0f - t) * 3.0f, 0.0f, 1.0f);
}

}  // namespace core
