#pragma once
// The mark over a grill item that is done: a green tick inside a ring that drains clockwise, and
// turns from green to red, over the seconds left before the item burns. It shows only while the
// item can be taken (done, not burnt, not in hand) and stays upright whatever the skewer's tilt.
// A child of the item (scene configuration); its own children are the tick and the ring. The
// ring drains in twelfths, each its own picture (`ringPictures` followed by 1 to 12): a handful
// of plain pictures costs a software-drawn frame far less than a ring cut every frame.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "grill/destroyMet.h"

class ReadyMark : public engine::Behaviour<ReadyMark> {
public:
    static constexpr std::string_view kTypeName = "ReadyMark";

    static constexpr int kRingSteps = 12;

    engine::Ref<engine::Image> ring;  // scene configuration
    std::string ringPictures;         // scene configuration
    float left = 0.0f;                // share of the time to burning still left, 1 to 0
    int ringStep = 0;                 // the twelfths of the ring shown, 12 to 1

    // The share left of the time between done and burnt at `cookingTime`.
    static float shareLeft(float cookingTime);

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;

private:
    engine::Ref<destroyMet> item_;
    std::array<std::string, kRingSteps + 1> names_;  // made once: no allocation while it drains
    void show(bool on);
};
