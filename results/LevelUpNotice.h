#pragma once
// A player level reached while playing shows at once: a "Level up!" notice pops over the kitchen
// for a moment with its cue, and the level-up panel still waits for the results. It watches the
// level's level-up flag (ExpCollected.LvlUpgraded) turn on.
#include "engine/Audio.h"
#include "engine/Component.h"

class LevelUpNotice : public engine::Behaviour<LevelUpNotice> {
public:
    static constexpr std::string_view kTypeName = "LevelUpNotice";
    static constexpr float kSeconds = 2.2f;

    engine::Ref<engine::AudioSource> cue;
    int shows = 0;

    // Child 0 of its object is the notice.
    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("shows", shows); }

private:
    bool seen_ = false;
    float age_ = kSeconds;
};
