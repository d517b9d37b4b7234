#pragma once
// The seconds left on the level clock, written over its dial. In the last `kLowTime` seconds the
// number turns red and the low-time cue plays once.
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ui.h"
#include "results/ClockCode.h"

class ClockSeconds : public engine::Behaviour<ClockSeconds> {
public:
    static constexpr std::string_view kTypeName = "ClockSeconds";
    static constexpr float kLowTime = 10.0f;

    engine::Ref<ClockCode> clock;
    engine::Ref<engine::AudioSource> lowTimeSound;
    bool lowTimeWarned = false;

    // The whole seconds shown for `time` seconds left: never below 0, at most the int range.
    static int shownSeconds(float time);

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("lowTimeWarned", lowTimeWarned); }
};
