#pragma once
#include "engine/Component.h"

// On the draggable box: counts the pointer hooks it gets and follows the pointer while held.
class DemoPointerCounter : public engine::Behaviour<DemoPointerCounter> {
public:
    static constexpr std::string_view kTypeName = "DemoPointerCounter";
    int presses = 0;
    int drags = 0;
    int releases = 0;

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("presses", presses);
        v.field("drags", drags);
        v.field("releases", releases);
    }
};
