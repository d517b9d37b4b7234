#pragma once
// The level's music in its last seconds: while the clock shows `kLivelySeconds` or less, and the
// level is still on, the track's livelier layer plays over it; when the level ends (or time is
// up) it fades out again. On the level clock's object (scene configuration).
//
// The level is over once its results screen is up or its time is out. The shared "level
// complete" flag cannot say it: it stays set from the previous level until this level's first
// cash pile, so it would keep the layer away from a level where no one has paid yet.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "results/ClockCode.h"

class LevelMusic : public engine::Behaviour<LevelMusic> {
public:
    static constexpr std::string_view kTypeName = "LevelMusic";
    static constexpr float kLivelySeconds = 20.0f;

    engine::Ref<ClockCode> clock;
    engine::ObjectRef results;  // the level's results screen, shown when the level ends
    bool lively = false;

    static bool livelyAt(float timeLeft, bool levelOver);

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override { v.field("lively", lively); }
};
