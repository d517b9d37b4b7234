#pragma once
// The "Relaxed" setting, for players who need more time: the customers wait and the level clock
// runs this many times as long. The goals, the stars, the prices and the cooking stay as they are.
#include "core/ProgressKeys.h"

namespace core {

inline constexpr float kRelaxedPace = 1.5f;

// How many times as long the customers wait and the clock runs in the levels played now.
inline float levelPace(const engine::PrefStore& prefs) {
    return keys::read(prefs, keys::Relaxed) != 0 ? kRelaxedPace : 1.0f;
}

}  // namespace core
