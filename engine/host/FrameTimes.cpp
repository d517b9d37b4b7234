/*
 * Keeps each phase's costs in its own ring of recent frames, all indexed by one running count, and
 * sorts copies of them into percentiles only when a summary is asked for.
 */
#include "engine/host/FrameTimes.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace engine {

void FrameTimes::add(double logic, double drawing, double present) {
    // The count itself never wraps, so it also serves as the total; the 4097th frame overwrites
    // slot 0.
    const size_t slot = count_++ % kFrames;
    seconds_[0][slot] = static_cast<float>(logic);
    seconds_[1][slot] = static_cast<float>(drawing);
    seconds_[2][slot] = static_cast<float>(present);
}

std::string FrameTimes::summary() const {
    if (count_ == 0) return {};
    const size_t kept = std::min<uint64_t>(count_, kFrames);
    std::string out = std::to_string(count_) + " frames";
    const char* names[] = {"logic", "drawing", "present"};
    for (size_t phase = 0; phase < 3; ++phase) {
        std::vector<float> v(seconds_[phase].begin(), seconds_[phase].begin() + static_cast<long>(kept));
        std::sort(v.begin(), v.end());
        char line[96];
        // With 30 frames kept, p50 reads index 15 and p95 index 28.
        std::snprintf(line, sizeof line, "; %s p50 %.0f us, p95 %.0f us", names[phase], v[kept / 2] * 1e6,
                      v[std::min(kept - 1, kept * 95 / 100)] * 1e6);
        out += line;
    }
    return out;
}

}  // namespace engine
