#pragma once
#include "engine/Component.h"

// Shows `target` once `delay` seconds of scaled time have passed since the scene started.
class DemoDelayedShow : public engine::Behaviour<DemoDelayedShow> {
public:
    static constexpr std::string_view kTypeName = "DemoDelayedShow";
    float delay = 1.0f;
    engine::ObjectRef target;
    bool shown = false;

    void onCreate() override;
    void Show();
    void describe(engine::FieldVisitor& v) override {
        v.field("delay", delay);
        v.field("target", target);
        v.field("shown", shown);
    }
};
