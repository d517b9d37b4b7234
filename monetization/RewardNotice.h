#pragma once
// The reward of a video, shown as it is paid: a picture of what was paid ("+1" and a diamond,
// "+100" and a coin, a grill step ticked off) that pops up in the middle of the screen, over the
// ad, rises and fades out in real time, then goes.
#include "engine/Component.h"
#include "engine/Ui.h"

namespace engine {
class World;
}

namespace monetization {

class RewardNotice : public engine::Behaviour<RewardNotice> {
public:
    static constexpr std::string_view kTypeName = "RewardNotice";
    static constexpr float kSeconds = 2.2f;
    enum class Kind { Diamond, Gold, GrillStep };

    // Puts a new notice on the screen, named "RewardNotice".
    static void pop(engine::World& world, Kind kind);

    float age = 0.0f;

    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("age", age); }

private:
    engine::Ref<engine::Image> image_;
    engine::Vec2 start_{};
};

}  // namespace monetization
