#pragma once
// A purchase seen moving a balance: a handful of coins (or gems) fly on a curve between the
// purchase and the balance's badge. Money that comes in (a pack credited) flies from where it
// was bought into the badge; money paid (the grill bought) flies out of the badge to what it
// bought. The badge pulses as each piece lands in it or leaves it.
//
// The saved balance is written at once, as before; the flight only holds back what its label
// shows: `heldBack()` is the part of the saved balance still in the air (negative for a payment
// whose pieces have not all left), so a label showing saved - heldBack() ticks up piece by piece
// and ends on the saved balance. The pieces are this object's children, made for a flight and
// destroyed as they land; a scene change in mid-flight takes them with the scene and the next
// scene's labels show the saved balance.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace core {

class BalanceFlight : public engine::Behaviour<BalanceFlight> {
public:
    static constexpr std::string_view kTypeName = "BalanceFlight";
    // Before the balance labels read what is held back.
    static constexpr int kExecutionOrder = -40;
    static constexpr int kPieces = 6;
    static constexpr float kGap = 0.09f;           // from one piece to the next
    static constexpr float kPieceSeconds = 0.6f;   // each piece's way
    static constexpr float kArc = 2.4f;            // how far the curve bows out of the straight way
    static constexpr float kPulseSeconds = 0.22f;  // the badge's pulse for each piece
    static constexpr float kPulse = 0.14f;         // share of its size the badge swells by

    // Scene configuration.
    std::string picture;  // "Common/Coin", "Common/Diamond"
    engine::Vec2 pieceSize{0.9f, 0.9f};
    engine::ObjectRef badge;  // where the balance is shown

    // `amount` arrives from `from` into the badge.
    void arrive(engine::Vec2 from, int amount);
    // `amount` leaves the badge for `to`.
    void leave(engine::Vec2 to, int amount);

    // The part of the saved balance its label does not show yet.
    int heldBack() const;
    // Pieces in the air, or the badge still pulsing from the last one.
    bool flying() const { return !batches_.empty() || lastPulse_ >= 0.0f; }

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    struct Batch {
        engine::Vec2 from, to;  // the pieces' way
        int amount = 0;         // positive: into the balance; negative: out of it
        float start = 0.0f;     // on this flight's clock
        int done = 0;           // pieces landed (a credit) or gone (a payment)
        std::vector<engine::ObjectRef> pieces;
    };
    void launch(engine::Vec2 from, engine::Vec2 to, int amount);
    engine::Vec2 badgeAt() const;
    void pulse();

    std::vector<Batch> batches_;
    float seconds_ = 0.0f;
    float lastPulse_ = -1.0f;
    engine::Vec2 badgeScale_{1.0f, 1.0f};
    int landed_ = 0;  // pieces counted in or out, over all flights (tests, console)
};

}  // namespace core
