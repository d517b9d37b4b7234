/*
 * Turns the level-up flag's change from off to on into one timed show of the notice. A single age,
 * counted in unscaled time, drives its scale, its fade and its end.
 */
#include "results/LevelUpNotice.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/ExpCollected.h"

void LevelUpNotice::onCreate() {
    seen_ = false;
    // An age of kSeconds means idle, so nothing plays before the first level-up.
    age_ = kSeconds;
    engine::SceneObject* notice = object().child(0);
    if (FK_WIRED(notice, "its notice as child 0")) notice->setActive(false);
}

void LevelUpNotice::update() {
    engine::SceneObject* notice = object().child(0);
    if (!notice) return;
    if (ExpCollected::LvlUpgraded && !seen_) {
        age_ = 0.0f;
        ++shows;
        notice->setActive(true);
        if (cue) cue->play();
    }
    seen_ = ExpCollected::LvlUpgraded;
    if (age_ >= kSeconds) return;
    age_ += world().time().unscaledDeltaTime;
    if (age_ >= kSeconds) {
        notice->setActive(false);
        return;
    }
    // Pops in with a little overshoot, holds, fades.
    const float pop = age_ < 0.25f ? 0.6f + 0.55f * std::sin(age_ / 0.25f * 1.9f) : 1.0f;
    // The scale starts near 0.6, peaks at about 1.15 after 0.2 seconds and is 1 from 0.25 on. The
    // alpha below drops only in the last 0.4 seconds, as 0.4 * 2.5 = 1.
    notice->setLocalScale({pop, pop});
    if (auto* image = notice->getComponent<engine::Image>())
        image->color.a = std::clamp((kSeconds - age_) * 2.5f, 0.0f, 1.0f);
}
