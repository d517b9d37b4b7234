/*
 * Counts level ends and play time and decides from them whether a full-screen ad may show.
 * deliver() advances the clocks, levelEnded() allows one ad, and opened() uses that up.
 */
#include "monetization/FullScreenPacing.h"

#include <algorithm>

#include "engine/Prefs.h"

namespace monetization {

void FullScreenPacing::deliver(float seconds) {
    unsavedSeconds_ += seconds;
    sinceLevelEnd_ += seconds;
    sinceLastShown_ += seconds;
}

int FullScreenPacing::levelEnds() const { return prefs_.getInt(kLevelEndsKey); }

float FullScreenPacing::playSeconds() const { return prefs_.getFloat(kPlaySecondsKey) + unsavedSeconds_; }

// The new count always lies between 1 and 1,000,001: a stored -5 becomes 1.
void FullScreenPacing::levelEnded() {
    // A count that reads wrong (a hand-edited save) starts again from zero; a long one stops.
    prefs_.setInt(kLevelEndsKey, std::clamp(levelEnds(), 0, 1'000'000) + 1);
    // Must precede the reset: playSeconds() adds unsavedSeconds_ to the stored value, so 120
    // stored and 30 unsaved give 150.
    prefs_.setFloat(kPlaySecondsKey, playSeconds());
    unsavedSeconds_ = 0.0f;
    sinceLevelEnd_ = 0.0f;
    levelEndServed_ = false;
}

// The level test is strict: with freeLevels at 3, the fourth level end is the first that can bring
// an ad.
bool FullScreenPacing::allowsShow() const {
    return !anyOnScreen() && !levelEndServed_ && levelEnds() > caps_.freeLevels &&
           playSeconds() >= caps_.freeSeconds && sinceLevelEnd_ >= caps_.afterLevelEndSeconds &&
           (!everShown_ || sinceLastShown_ >= caps_.minGapSeconds);
}

FullScreenPacing::ScreenToken FullScreenPacing::opened() {
    levelEndServed_ = true;
    everShown_ = true;
    sinceLastShown_ = 0.0f;
    return screen_;
}

}  // namespace monetization
