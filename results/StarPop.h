#pragma once
// A star that pops in: when its object first shows, and again whenever its picture changes (an
// empty star of the goal bar turning full), it grows from nothing to its own size with a short
// overshoot. Runs on real time, so a star won just before the game stops still finishes. One that
// waits for its cue stays unseen (at no size) from its first showing until pop() is called.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

class StarPop : public engine::Behaviour<StarPop> {
public:
    static constexpr std::string_view kTypeName = "StarPop";

    float duration = 0.4f;  // seconds of the pop
    bool waitForCue = false;  // scene configuration

    // The scale, as a share of the star's own, `progress` (0..1) through the pop: 0 at the
    // start, past 1 in the middle, 1 at the end.
    static float popScale(float progress);

    bool isPopping() const { return popping_; }
    bool waiting() const { return waiting_; }
    // Pops now (a star that waited for its cue lands).
    void pop();

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("duration", duration);
        v.field("popping", popping_);
        v.field("waiting", waiting_);
    }

private:
    void start();
    const std::string* picture() const;

    engine::Vec2 restScale_{1.0f, 1.0f};
    std::string shown_;
    float elapsed_ = 0.0f;
    bool popping_ = false;
    bool waiting_ = false;
};
