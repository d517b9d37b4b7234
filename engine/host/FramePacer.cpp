#include "engine/host/FramePacer.h"

#include <algorithm>

namespace engine {

FramePacer::FramePacer(double frameSeconds, bool vsyncClaimed)
    : frame_(frameSeconds), state_(vsyncClaimed ? State::Watching : State::Pacing) {}

double FramePacer::afterPresent(double now) {
    justFound_ = false;
    if (state_ == State::VsyncPaces) return 0;
    if (state_ == State::Watching) {
        if (last_ >= 0) intervals_[static_cast<size_t>(watched_++)] = now - last_;
        last_ = now;
        if (watched_ < kWatchedFrames) return 0;
        // The median interval: a few slow frames (loading a scene) don't hide a fast present.
        std::nth_element(intervals_.begin(), intervals_.begin() + kWatchedFrames / 2, intervals_.end());
        if (intervals_[kWatchedFrames / 2] >= frame_ * 0.7) {
            state_ = State::VsyncPaces;
            return 0;
        }
        state_ = State::Pacing;
        justFound_ = true;
    }
    // Frames start one interval apart; after a stall the pace restarts instead of rushing.
    deadline_ = deadline_ < 0 || now - deadline_ > frame_ ? now + frame_ : deadline_ + frame_;
    return std::max(0.0, deadline_ - now);
}

}  // namespace engine
