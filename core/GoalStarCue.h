#pragma once
// The sound of a goal star won while the level is played: it plays whenever the level's score
// (the stars won, core::LevelCounters::score) rises. The goal bar resets the score when it is
// created; the cue starts from whatever the score is on its own creation.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class GoalStarCue : public engine::Behaviour<GoalStarCue> {
public:
    static constexpr std::string_view kTypeName = "GoalStarCue";

    engine::Ref<engine::AudioSource> sound;  // scene configuration
    int heard = 0;                           // the score last heard

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("sound", sound);
        v.field("heard", heard);
    }
};
