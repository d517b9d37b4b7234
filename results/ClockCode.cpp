/*
 * Counts the level's time down by each frame's delta, shows what is left as a share of the full
 * duration, and raises the shared time-out flag at zero.
 */
#include "results/ClockCode.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

void ClockCode::onCreate() {
    clockTimeOut = false;
    FK_WIRED(ClockTimer, "its gauge");
    const std::string& name = object().name;
    if (name == kHummusClockName) time += keys::read(world().prefs(), keys::HumLevTime);
    else if (name == kGrillClockName) time += keys::read(world().prefs(), keys::MashawiLevTime);
    // Taken after any upgrade is added, so the gauge starts full: 60 + 10 gives 70, and 35 left
    // fills half.
    baseTime = time;
}

// Keeps counting below 0; the time-out stays set.
void ClockCode::update() {
    time -= world().deltaTime();
    if (engine::Image* gauge = ClockTimer.get())
        gauge->fillAmount = baseTime > 0 ? std::clamp(time / baseTime, 0.0f, 1.0f) : 0.0f;
    if (time <= 0) clockTimeOut = true;
}
