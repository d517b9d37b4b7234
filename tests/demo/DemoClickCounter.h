#pragma once
#include "engine/Component.h"

// On the demo button: counts clicks, shows them on the label and saves them as "DemoClicks".
class DemoClickCounter : public engine::Behaviour<DemoClickCounter> {
public:
    static constexpr std::string_view kTypeName = "DemoClickCounter";
    static constexpr std::string_view kPrefKey = "DemoClicks";
    // Clicks since start-up, across scene loads; reset only when the program starts.
    static inline int totalClicks = 0;

    int clicks = 0;
    engine::ObjectRef label;

    void onCreate() override;
    void Clicked();
    void describe(engine::FieldVisitor& v) override {
        v.field("clicks", clicks);
        v.field("label", label);
    }
};
