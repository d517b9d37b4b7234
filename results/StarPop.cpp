/*
 * Scales an object from nothing to its rest size, on creation, on pop(), or when update() sees its
 * sprite name change. While it waits for its cue, update() returns before looking at the picture
 * or the clock.
 */
#include "results/StarPop.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"

float StarPop::popScale(float progress) {
    // Ease-out with a back swing: about 10 % too large two thirds of the way, then settles.
    constexpr float kBack = 1.70158f;
    // x runs from -1 to 0. Progress 0 gives 1 - 2.70158 + 1.70158 = 0, progress 0.5 about 1.09,
    // and progress 1 exactly 1.
    const float x = std::clamp(progress, 0.0f, 1.0f) - 1.0f;
    return 1.0f + (kBack + 1.0f) * x * x * x + kBack * x * x;
}

const std::string* StarPop::picture() const {
    if (const auto* image = object().getComponent<engine::Image>()) return &image->sprite;
    if (const auto* sprite = object().getComponent<engine::SpriteRenderer>()) return &sprite->sprite;
    return nullptr;
}

void StarPop::onCreate() {
    // Must be read before the scale is set to zero below, since every later frame multiplies it.
    restScale_ = object().localScale();
    if (const std::string* p = picture()) shown_ = *p;
    if (!waitForCue) {
        start();
        return;
    }
    waiting_ = true;
    object().setLocalScale({0.0f, 0.0f});
}

void StarPop::pop() {
    waiting_ = false;
    start();
}

void StarPop::start() {
    elapsed_ = 0.0f;
    popping_ = true;
    object().setLocalScale({0.0f, 0.0f});
}

void StarPop::update() {
    if (waiting_) return;
    if (const std::string* p = picture(); p && *p != shown_) {
        // Remembered before restarting, or each frame would see a change and the pop would never
        // advance.
        shown_ = *p;
        start();
    }
    if (!popping_) return;
    elapsed_ += world().time().unscaledDeltaTime;
    const float progress = duration > 0.0f ? elapsed_ / duration : 1.0f;
    if (progress >= 1.0f) popping_ = false;
    // The last frame uses exactly 1, so a long frame can't leave the star off its rest size.
    const float k = popping_ ? popScale(progress) : 1.0f;
    object().setLocalScale({restScale_.x * k, restScale_.y * k});
}
