#pragma once
// A desktop service's notifications waiting for the frame's delivery point. Each is due at a time
// of the service's own real-time clock; deliver() runs those due, in the order they were posted.
// A notice posted while others are being delivered waits for the next frame, so a handler never
// runs inside another one.
#include <cstdint>
#include <functional>
#include <vector>

namespace monetization {

class NoticeQueue {
public:
    void post(float delaySeconds, std::function<void()> notice);
    // Advances the clock by `seconds`, then runs every notice due. A notice that throws is logged;
    // the others still run.
    void deliver(float seconds);
    double now() const { return clock_; }
    size_t pending() const { return entries_.size(); }

private:
    struct Entry {
        double due;
        uint64_t sequence;
        std::function<void()> notice;
    };
    std::vector<Entry> entries_;
    std::vector<Entry> due_;  // scratch: this delivery's notices
    double clock_ = 0.0;
    uint64_t sequence_ = 0;
};

}  // namespace monetization
