/*
 * Works out one flag in each lateUpdate, from the clock's time and the two signs that the level is
 * over, and passes it to the music.
 */
#include "results/LevelMusic.h"

#include "core/LevelCounters.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

// Exactly 20 seconds left is already lively; exactly 0 is not.
bool LevelMusic::livelyAt(float timeLeft, bool levelOver) {
    return !levelOver && timeLeft > 0.0f && timeLeft <= kLivelySeconds;
}

void LevelMusic::onCreate() { FK_WIRED(clock && results, "its clock and the results screen"); }

void LevelMusic::lateUpdate() {
    const ClockCode* c = clock.get();
    const engine::SceneObject* screen = results.get();
    const bool over = core::LevelCounters::clockTimeOut || (screen && screen->activeSelf());
    lively = c && livelyAt(c->time, over);
    world().music().setLively(lively);
}
