#include "results/ClockCode.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/ProgressKeys.h"
#include "core/RelaxedPace.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

// The level's clock, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{ClockCode::kTypeName, {{"clockTimeOut", &ClockCode::clockTimeOut}}};

namespace {

// The upgrade's seconds as saved. No upgrade takes time away or gives endless time: a value
// below 0 or not a number at all (a damaged or edited save) adds nothing, and says so once.
float savedBonus(const engine::PrefStore& prefs, keys::FloatKey key) {
    const float bonus = keys::read(prefs, key);
    if (std::isfinite(bonus) && bonus >= 0.0f) return bonus;
    engine::logOnce("prefs: " + std::string(key.name) + " holds " + std::to_string(bonus) +
                    ", no time an upgrade gives; counted as 0");
    return 0.0f;
}

}  // namespace

void ClockCode::onCreate() {
    clockTimeOut = false;
    FK_WIRED(ClockTimer, "its gauge");
    const std::string& name = object().name;
    if (name == kHummusClockName) time += savedBonus(world().prefs(), keys::HumLevTime);
    else if (name == kGrillClockName) time += savedBonus(world().prefs(), keys::MashawiLevTime);
    time *= core::levelPace(world().prefs());
    baseTime = time;
}

// Keeps counting below 0; the time-out stays set.
void ClockCode::update() {
    time -= world().deltaTime();
    if (engine::Image* gauge = ClockTimer.get())
        gauge->fillAmount = baseTime > 0 ? std::clamp(time / baseTime, 0.0f, 1.0f) : 0.0f;
    if (time <= 0) clockTimeOut = true;
}
