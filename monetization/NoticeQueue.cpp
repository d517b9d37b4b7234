/*
 * Holds timed callbacks and runs the due ones in batches, ordered by due time and, for equal
 * times, by posting order.
 */
#include "monetization/NoticeQueue.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <string>

#include "engine/Log.h"

namespace monetization {

// A negative delay counts as zero. With the clock at 10, a delay of 0.5 is due at 10.5:
// deliver(0.4) leaves it waiting and a following deliver(0.2) runs it.
void NoticeQueue::post(float delaySeconds, std::function<void()> notice) {
    entries_.push_back({clock_ + std::max(0.0f, delaySeconds), ++sequence_, std::move(notice)});
}

void NoticeQueue::deliver(float seconds) {
    clock_ += seconds;
    due_.clear();
    const auto firstDue = std::stable_partition(entries_.begin(), entries_.end(),
                                                [this](const Entry& e) { return e.due > clock_; });
    std::move(firstDue, entries_.end(), std::back_inserter(due_));
    entries_.erase(firstDue, entries_.end());
    std::sort(due_.begin(), due_.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.sequence < b.sequence;
    });
    // The notices may post new ones (into entries_), never touch due_.
    std::vector<Entry> running;
    // Running from a local vector leaves entries_ free to grow while handlers post.
    running.swap(due_);
    for (Entry& e : running) {
        try {
            e.notice();
        } catch (const std::exception& ex) {
            engine::logLine(std::string("a notification threw: ") + ex.what());
        }
    }
    running.clear();
    due_.swap(running);  // keep the capacity
}

}  // namespace monetization
