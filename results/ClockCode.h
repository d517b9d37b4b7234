#pragma once
// The level clock: a gauge that empties as the level's time passes. When it is empty the level
// ends (the level driver watches `clockTimeOut`). The hummus restaurant's clock is the object
// named "Image (1)" and gets the "HumLevTime" upgrade; the grill's is "MashawiLevTime".
#include "core/LevelCounters.h"
#include "engine/Component.h"
#include "engine/Ui.h"

class ClockCode : public engine::Behaviour<ClockCode> {
public:
    static constexpr std::string_view kTypeName = "ClockCode";
    static constexpr std::string_view kHummusClockName = "Image (1)";
    static constexpr std::string_view kGrillClockName = "MashawiLevTime";

    engine::Ref<engine::Image> ClockTimer;  // the gauge
    float time = 0.0f;                      // scene configuration: the level's base duration
    float baseTime = 0.0f;

    // The time is up. Reset by the clock when the level starts.
    inline static bool& clockTimeOut = core::LevelCounters::clockTimeOut;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("ClockTimer", ClockTimer);
        v.field("time", time);
        v.field("baseTime", baseTime);
    }
};
