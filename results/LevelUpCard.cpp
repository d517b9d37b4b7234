/*
 * Moves the card along a horizontal line. onCreate notes its resting position and puts it outside
 * the screen; update counts unscaled seconds until the reveal is due, then slides it back through
 * place and does nothing more once it has arrived.
 */
#include "results/LevelUpCard.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/CelebrationTimeline.h"
#include "results/StarsPopulater.h"

namespace {
// Far enough out that the card is off the screen, on the side it stands on.
constexpr float kOffscreen = 20.0f;
}  // namespace

void LevelUpCard::onCreate() {
    seconds_ = 0.0f;
    revealed_ = arrived_ = false;
    FK_WIRED(card && stars, "its card and its stars");
    // Must be read before place, which overwrites the position and works from this one.
    if (engine::SceneObject* c = card.get()) rest_ = c->localPosition();
    place(0.0f);
}

void LevelUpCard::update() {
    if (arrived_) return;
    seconds_ += world().time().unscaledDeltaTime;
    if (!revealed_) {
        const StarsPopulater* celebration = stars.get();
        if (seconds_ < celebration::kLevelUpCardAt || (celebration && !celebration->starsLanded())) return;
        revealed_ = true;
        revealedAt_ = seconds_;
        if (cue) cue->play();
    }
    const float p = celebration::easedProgress(seconds_, revealedAt_, celebration::kLevelUpSlideSeconds);
    place(p);
    arrived_ = p >= 1.0f;
}

void LevelUpCard::place(float progress) {
    engine::SceneObject* c = card.get();
    if (!c) return;
    // A card resting at x = -3 starts from -23, one resting at 3 from 23.
    const float side = rest_.x < 0.0f ? -1.0f : 1.0f;
    c->setLocalPosition({rest_.x + side * kOffscreen * (1.0f - progress), rest_.y});
}
