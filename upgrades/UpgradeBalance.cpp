/*
 * Rolls a label from one stored balance to the next. update() compares target() with to_ each
 * frame; a difference restarts the count from the number now shown, and countedValue() supplies
 * the numbers in between. onCreate() must run first, since it seeds from_, to_ and the label's
 * rest size.
 */
#include "upgrades/UpgradeBalance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/ProgressKeys.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
constexpr float kSwell = 0.15f;  // share of its size the label grows by in the middle of a count
}

int UpgradeBalance::countedValue(int from, int to, float progress) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // Fast at first, slow at the end. From 1000 to 400 at progress 0.5, eased is 0.75, so 550
    // shows.
    const float eased = 1.0f - (1.0f - t) * (1.0f - t);
    const auto span = static_cast<int64_t>(to) - from;  // never overflows, even across the range
    return static_cast<int>(from + static_cast<int64_t>(std::lround(static_cast<double>(span) * eased)));
}

void UpgradeBalance::onCreate() {
    to_ = from_ = target();
    elapsed_ = CountSeconds;
    if (auto* label = Label.get(); FK_WIRED(label, "its label")) restSize_ = label->size;
    show(to_);
}

int UpgradeBalance::target() const {
    return keys::read(world().prefs(), keys::IntKey{Key}) - (flight ? flight->heldBack() : 0);
}

void UpgradeBalance::update() {
    const int stored = target();
    if (stored != to_) {
        // Starting at the visible number keeps a change in mid-count from making the label jump.
        from_ = shown;
        to_ = stored;
        elapsed_ = 0.0f;
    }
    // Equal numbers alone don't end it: the swell needs the full time to return to rest size.
    if (shown == to_ && elapsed_ >= CountSeconds) return;
    elapsed_ += world().time().unscaledDeltaTime;
    const float progress = CountSeconds > 0.0f ? elapsed_ / CountSeconds : 1.0f;
    show(countedValue(from_, to_, progress));
    if (auto* label = Label.get())
        label->size = restSize_ * (1.0f + kSwell * std::sin(std::clamp(progress, 0.0f, 1.0f) * 3.14159265f));
}

void UpgradeBalance::show(int value) {
    shown = value;
    auto* label = Label.get();
    const std::string text = std::to_string(value);
    if (label && label->text() != text) label->setText(text);
}

void UpgradeBalance::describe(engine::FieldVisitor& v) {
    v.field("Key", Key);
    v.field("CountSeconds", CountSeconds);
    v.field("shown", shown);
}
