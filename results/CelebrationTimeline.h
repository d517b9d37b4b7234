#pragma once
// When the results screen's moments come, in seconds of real time since it appeared, so that
// they run on while the game stops at 5.5 s. The goal bar fills and passes its star marks one
// after the other, each star landing as the bar reaches it; the day's numbers count up
// meanwhile; then the day's total flies into the gold balance and a level-up card slides in
// beside the results. All of it is over before the buttons show at 5 s.
#include <algorithm>

#include "results/MoneyCollected.h"

namespace celebration {

inline constexpr float kBarStart = 0.2f;
inline constexpr float kStarLanding[3] = {0.9f, 1.4f, 1.9f};
inline constexpr float kStarStep = 0.5f;  // at least this between two landings
inline constexpr float kCountStart = 0.3f;
inline constexpr float kCountSeconds = 1.2f;
inline constexpr float kCountStagger = 0.12f;  // from one row to the next
inline constexpr float kGoldFlightStart = 2.3f;
inline constexpr float kGoldFlightSeconds = 1.0f;
inline constexpr float kLevelUpCardAt = 2.7f;
inline constexpr float kLevelUpSlideSeconds = 0.35f;

// The share of the goal the results' bar has filled to `seconds` after the screen appeared,
// when the money would fill it all: it reaches each star's mark at that star's landing.
inline float barShare(float seconds) {
    constexpr const float* kMarks = MoneyCollected::kStarShares;
    if (seconds <= kBarStart) return 0.0f;
    float t0 = kBarStart, s0 = 0.0f;
    for (int i = 0; i < 3; ++i) {
        if (seconds < kStarLanding[i]) return s0 + (kMarks[i] - s0) * (seconds - t0) / (kStarLanding[i] - t0);
        t0 = kStarLanding[i];
        s0 = kMarks[i];
    }
    return 1.0f;
}

// 0 to 1 through a count or a flight that starts at `start` and lasts `length`, easing out.
inline float easedProgress(float seconds, float start, float length) {
    const float p = std::clamp((seconds - start) / length, 0.0f, 1.0f);
    return 1.0f - (1.0f - p) * (1.0f - p) * (1.0f - p);
}

}  // namespace celebration
