#pragma once
// What the window's real frames cost, phase by phase: the game's logic (the frame without its
// drawing), the drawing and the present. The last kFrames frames are kept; summary() gives the
// median and the 95th percentile of each, for the log when the window closes.
#include <array>
#include <cstdint>
#include <string>

namespace engine {

class FrameTimes {
public:
    static constexpr size_t kFrames = 4096;

    // Seconds spent in each phase of one frame.
    void add(double logic, double drawing, double present);
    uint64_t frames() const { return count_; }
    // "N frames; logic p50 X us, p95 Y us; drawing ...; present ..." (empty before any frame).
    std::string summary() const;

private:
    std::array<std::array<float, kFrames>, 3> seconds_{};
    uint64_t count_ = 0;
};

}  // namespace engine
