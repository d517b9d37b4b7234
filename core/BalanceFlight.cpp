/*
 * Shows a payment or a credit as six pictures flying between a point and the badge. arrive() and
 * leave() both end in launch(), which queues a batch with a signed amount and its hidden pieces.
 * update() then places the pieces of each batch from one shared clock, counts them and swells the
 * badge, and heldBack() works from those counts.
 */
#include "core/BalanceFlight.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace core {
namespace {

constexpr float kPi = 3.14159265f;

// The point `t` (0..1, eased in and out) along a curve from `a` to `b` that bows `bow` units to
// the left of the way.
engine::Vec2 along(engine::Vec2 a, engine::Vec2 b, float t, float bow) {
    const float e = t * t * (3.0f - 2.0f * t);
    const engine::Vec2 d = b - a;
    // The floor keeps the division below from being by zero when both ends coincide.
    const float len = std::max(engine::length(d), 1e-4f);
    // The control point weighs one half at mid-curve, so the curve passes only half of `bow` away
    // from the straight way.
    const engine::Vec2 control = (a + b) * 0.5f + engine::Vec2{-d.y / len, d.x / len} * bow;
    const float u = 1.0f - e;
    return a * (u * u) + control * (2.0f * u * e) + b * (e * e);
}

}  // namespace

void BalanceFlight::onCreate() {
    // The badge must have its resting size here: each pulse scales this value, not the current
    // one, so overlapping pulses cannot add up.
    if (const engine::SceneObject* b = badge.get()) badgeScale_ = b->localScale();
}

engine::Vec2 BalanceFlight::badgeAt() const {
    const engine::SceneObject* b = badge.get();
    return b ? b->position() : object().position();
}

void BalanceFlight::arrive(engine::Vec2 from, int amount) {
    if (amount > 0) launch(from, badgeAt(), amount);
}

void BalanceFlight::leave(engine::Vec2 to, int amount) {
    if (amount > 0) launch(badgeAt(), to, -amount);
}

void BalanceFlight::launch(engine::Vec2 from, engine::Vec2 to, int amount) {
    Batch batch{from, to, amount, seconds_, 0, {}};
    for (int k = 0; k < kPieces; ++k) {
        engine::SceneObject& piece = world().createObject(std::string(kTypeName) + "Piece", &object());
        piece.order = object().order + 1;
        piece.addComponent<engine::Image>(picture, pieceSize);
        piece.setPosition(from);
        piece.setActive(false);  // each waits for its turn
        batch.pieces.push_back(piece.ref());
    }
    batches_.push_back(std::move(batch));
}

int BalanceFlight::heldBack() const {
    int64_t held = 0;
    // 64 bits keep amount times done from overflowing. With 100 coming in and one piece landed,
    // 100 - 100 * 1 / 6 = 84 is held; at six pieces nothing is left over from rounding.
    for (const Batch& b : batches_) held += b.amount - static_cast<int64_t>(b.amount) * b.done / kPieces;
    return static_cast<int>(held);
}

void BalanceFlight::update() {
    seconds_ += world().time().unscaledDeltaTime;
    for (Batch& b : batches_) {
        const bool in = b.amount > 0;
        int done = 0;
        for (int k = 0; k < kPieces; ++k) {
            // The last piece (k = 5) sets off 0.45 s after the launch and ends at 1.05 s.
            const float t = (seconds_ - b.start - kGap * static_cast<float>(k)) / kPieceSeconds;
            // A credit's piece counts as it lands; a payment's as it leaves the badge.
            done += in ? t >= 1.0f : t >= 0.0f;
            engine::SceneObject* piece = b.pieces[static_cast<size_t>(k)].get();
            if (!piece) continue;
            if (t >= 1.0f) {
                world().destroy(*piece);
                b.pieces[static_cast<size_t>(k)] = {};
                continue;
            }
            if (t < 0.0f) continue;
            if (!piece->activeSelf()) piece->setActive(true);
            const float bow = kArc * (0.6f + 0.4f * static_cast<float>(k) / (kPieces - 1));
            piece->setPosition(along(b.from, b.to, t, bow));
            const float s = in ? 1.0f - 0.3f * t : 0.7f + 0.3f * t;  // small inside the badge
            piece->setLocalScale({s, s});
        }
        // The count comes anew from the clock, so one long frame may add several pieces with a
        // single pulse.
        if (done > b.done) {
            landed_ += done - b.done;
            b.done = done;
            pulse();
        }
    }
    // A payment has counted all its pieces once the last sets off, so the batch also waits for the
    // objects to be gone.
    std::erase_if(batches_, [](const Batch& b) {
        return b.done == kPieces &&
               std::none_of(b.pieces.begin(), b.pieces.end(), [](const engine::ObjectRef& p) { return p.get(); });
    });
    if (lastPulse_ < 0.0f) return;
    engine::SceneObject* b = badge.get();
    const float p = (seconds_ - lastPulse_) / kPulseSeconds;
    if (p >= 1.0f) lastPulse_ = -1.0f;
    const float swell = p >= 1.0f ? 1.0f : 1.0f + kPulse * std::sin(p * kPi);
    if (b) b->setLocalScale(badgeScale_ * swell);
}

void BalanceFlight::pulse() { lastPulse_ = seconds_; }

void BalanceFlight::describe(engine::FieldVisitor& v) {
    v.field("picture", picture);
    v.field("landed", landed_);
}

}  // namespace core
