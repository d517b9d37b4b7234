#include "results/LevelMusic.h"

#include "core/LevelCounters.h"
#include "engine/World.h"

bool LevelMusic::livelyAt(float timeLeft, bool levelOver) {
    return !levelOver && timeLeft > 0.0f && timeLeft <= kLivelySeconds;
}

void LevelMusic::lateUpdate() {
    const ClockCode* c = clock.get();
    lively = c && livelyAt(c->time, core::LevelCounters::levelComplete || core::LevelCounters::clockTimeOut);
    world().music().setLively(lively);
}
