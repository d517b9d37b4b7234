#pragma once
// The level-up panel's card comes after the results' stars, not over them: it waits beside the
// screen's edge until the celebration has landed every star won (and at least until its own
// moment on the time line), then slides in to its place beside the results with its cue. The
// panel itself is shown by the level driver at the end as always; only its card waits.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

class StarsPopulater;

class LevelUpCard : public engine::Behaviour<LevelUpCard> {
public:
    static constexpr std::string_view kTypeName = "LevelUpCard";

    // Scene configuration: the card (a child of the panel), the results' celebration, the cue.
    engine::ObjectRef card;
    engine::Ref<StarsPopulater> stars;
    engine::Ref<engine::AudioSource> cue;

    bool arrived() const { return arrived_; }

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("revealed", revealed_);
        v.field("arrived", arrived_);
    }

private:
    void place(float progress);

    engine::Vec2 rest_{};
    float seconds_ = 0.0f;
    float revealedAt_ = 0.0f;
    bool revealed_ = false;
    bool arrived_ = false;
};
