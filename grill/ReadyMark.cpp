/*
 * Shows how long a cooked item can still wait before it burns. Each late update reads the parent's
 * destroyMet, hides the mark unless the item is cooked, not overcooked and not held, and otherwise
 * turns the time left into a ring picture and a colour between red and green.
 */
#include "grill/ReadyMark.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "grill/GrillCooking.h"
#include "grill/destroyMet.h"

namespace {
constexpr engine::Color kFresh{0.36f, 0.85f, 0.36f, 1.0f};
constexpr engine::Color kBurning{0.95f, 0.2f, 0.15f, 1.0f};
}  // namespace

float ReadyMark::shareLeft(float cookingTime) {
    // A time at kCookedAhead gives 1, one at kBurnsAt gives 0 and the midpoint 0.5; the clamp
    // holds times beyond either end.
    return std::clamp((cookingTime - grill::kBurnsAt) / (grill::kCookedAhead - grill::kBurnsAt), 0.0f, 1.0f);
}

void ReadyMark::onCreate() {
    if (engine::SceneObject* parent = object().parent()) item_ = parent->getComponent<destroyMet>();
    FK_WIRED(item_, "a grill item as its parent");
    FK_WIRED(ring && !ringPictures.empty(), "its ring picture and the ring pictures' name");
    for (int step = 1; step <= kRingSteps; ++step) names_[static_cast<size_t>(step)] = ringPictures + std::to_string(step);
    show(false);
}

void ReadyMark::show(bool on) {
    for (engine::SceneObject* part : object().children())
        if (part->activeSelf() != on) part->setActive(on);
}

void ReadyMark::lateUpdate() {
    const destroyMet* item = item_.get();
    const bool on = item && item->cooked && !item->overCooked && !item->objectInHand;
    show(on);
    if (!on) return;
    if (object().rotation() != 0.0f) object().setRotation(0.0f);
    left = shareLeft(item->cookingTime);
    // Rounds up, so the last picture stays until the end; left at 0 gives step 0, which the clamp
    // lifts to 1 because onCreate fills names_ from index 1.
    const int step = std::clamp(static_cast<int>(std::ceil(left * kRingSteps)), 1, kRingSteps);
    engine::Image* r = ring.get();
    if (!r || step == ringStep) return;
    ringStep = step;
    const float w = static_cast<float>(step) / kRingSteps;
    r->sprite = names_[static_cast<size_t>(step)];
    r->color = {kBurning.r + (kFresh.r - kBurning.r) * w, kBurning.g + (kFresh.g - kBurning.g) * w,
                kBurning.b + (kFresh.b - kBurning.b) * w, 1.0f};
}

void ReadyMark::describe(engine::FieldVisitor& v) {
    v.field("ring", ring);
    v.field("ringPictures", ringPictures);
    v.field("left", left);
    v.field("ringStep", ringStep);
}
