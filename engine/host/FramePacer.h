#pragma once
// Holds a window's frames to the display's pace when presenting does not.
//
// A renderer may claim vsync that it only simulates or that a virtual display never delivers;
// trusting it would let the game run as fast as it can draw. The pacer watches the first frames:
// when presents come back much faster than the refresh interval, vsync is not real and the
// pacer waits out the rest of each frame itself. Times are in seconds on any steady clock.
#include <array>

namespace engine {

class FramePacer {
public:
    FramePacer(double frameSeconds, bool vsyncClaimed);

    // Call after each present with the current time; returns how long to wait before the next
    // frame (0 while vsync does the pacing).
    double afterPresent(double now);
    // True once the pacer has seen that the claimed vsync does not hold (or none was claimed).
    bool pacing() const { return state_ == State::Pacing; }
    // True on the one call where the pacer found vsync not to be real (to log it once).
    bool justFoundFakeVsync() const { return justFound_; }

private:
    static constexpr int kWatchedFrames = 30;
    enum class State { Watching, VsyncPaces, Pacing };
    double frame_;
    State state_;
    bool justFound_ = false;
    double last_ = -1;
    double deadline_ = -1;
    int watched_ = 0;
    std::array<double, kWatchedFrames> intervals_{};
};

}  // namespace engine
