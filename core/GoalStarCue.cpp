/*
 * Plays its sound when the score exceeds last frame's; several stars in one frame sound once.
 */
#include "core/GoalStarCue.h"

#include "core/LevelCounters.h"
#include "engine/World.h"

void GoalStarCue::onCreate() { heard = core::LevelCounters::score; }

void GoalStarCue::update() {
    const int score = core::LevelCounters::score;
    if (score > heard)
        if (engine::AudioSource* s = sound.get()) s->play();
    heard = score;
}
