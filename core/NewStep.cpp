/*
 * Times the pop of a newly bought step: read() must come first, then advance() once a frame.
 */
#include "core/NewStep.h"

#include <algorithm>

#include "core/ProgressKeys.h"

namespace core {

int NewStep::stepOf(int level) { return std::clamp(level, 0, 3); }

// Nothing until the delay, then a quick growth that overshoots a little and settles.
float NewStep::popScale(float t) {
    // At t = 1.3, u is 0.5 and the scale is already about 1.09, past its final 1.
    const float u = (t - kDelay) / kSeconds;
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    const float v = u - 1.0f;
    return 1.0f + (kBack + 1.0f) * v * v * v + kBack * v * v;
}

void NewStep::read(const engine::PrefStore& prefs, std::string_view upgrade) {
    upgrade_ = std::string(upgrade);
    step = stepOf(keys::read(prefs, keys::IntKey{upgrade_}));
    isNew = step > keys::read(prefs, keys::decorSeen(upgrade_));
    shown_ = 0.0f;
    saved_ = false;
}

float NewStep::advance(engine::PrefStore& prefs, float seconds) {
    if (!isNew) return 1.0f;
    // Only `isNew`, fixed in read(), drives the rest of the moment, so saving the seen step now
    // does not cut it short.
    if (!saved_) {
        keys::write(prefs, keys::decorSeen(upgrade_), step);
        saved_ = true;
    }
    shown_ += seconds;
    if (shown_ >= kDelay + kSeconds) isNew = false;
    return popScale(shown_);
}

}  // namespace core
