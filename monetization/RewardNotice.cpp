/*
 * Creates a reward picture and animates it from its age alone, so position, scale and opacity are
 * recomputed on each update instead of accumulated, until the object destroys itself.
 */
#include "monetization/RewardNotice.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "monetization/AdArt.h"
#include "monetization/AdPanel.h"

namespace monetization {
namespace {
constexpr engine::Vec2 kSize{8.0f, 3.2f};  // 400 x 160 pictures
constexpr float kRise = 1.6f;              // world units over its life

std::string_view picture(RewardNotice::Kind kind) {
    switch (kind) {
        case RewardNotice::Kind::Diamond: return adart::kRewardDiamond;
        case RewardNotice::Kind::Gold: return adart::kRewardGold;
        case RewardNotice::Kind::GrillStep: return adart::kRewardGrillStep;
    }
    return adart::kRewardGold;
}
}  // namespace

void RewardNotice::pop(engine::World& world, Kind kind) {
    engine::SceneObject& o = world.createObject("RewardNotice");
    // Sorted relative to the ad panel's order, so the notice stays above it if that constant
    // changes.
    o.order = AdPanel::kOrder + 50;
    o.setLocalPosition({0.0f, 2.0f});
    auto* image = o.addComponent<engine::Image>(std::string(picture(kind)), kSize);
    auto* notice = o.addComponent<RewardNotice>();
    notice->image_ = engine::Ref<engine::Image>(image);
    // Taken after the position is set, because update() measures the rise from it.
    notice->start_ = o.localPosition();
}

void RewardNotice::update() {
    age += world().time().unscaledDeltaTime;
    // Capped at 1, so a long last frame cannot carry the picture past its full rise of 1.6 units.
    const float t = std::min(1.0f, age / kSeconds);
    object().setLocalPosition({start_.x, start_.y + kRise * t});
    // Pops to full size in its first tenth, holds, fades over its last third.
    object().setLocalScale(engine::Vec2{1.0f, 1.0f} * std::min(1.0f, 0.6f + 4.0f * t));
    if (engine::Image* image = image_.get()) image->color.a = std::clamp(3.0f * (1.0f - t), 0.0f, 1.0f);
    if (age >= kSeconds) world().destroy(object());
}

}  // namespace monetization
