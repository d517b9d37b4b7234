#include "core/DiningDecor.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace core {

int DiningDecor::stepOf(int level) { return std::clamp(level, 0, 3); }

std::string DiningDecor::pictureAt(std::string_view stem, int from, int step) {
    if (step < from) return {};
    return std::string(stem) + std::to_string(step + 1);
}

// Nothing until the delay, then a quick growth that overshoots a little and settles.
float DiningDecor::popScale(float t) {
    const float u = (t - kPopDelay) / kPopSeconds;
    if (u <= 0.0f) return 0.0f;
    if (u >= 1.0f) return 1.0f;
    constexpr float kBack = 1.70158f;
    const float v = u - 1.0f;
    return 1.0f + (kBack + 1.0f) * v * v * v + kBack * v * v;
}

void DiningDecor::onCreate() {
    const engine::PrefStore& prefs = world().prefs();
    step = stepOf(keys::read(prefs, keys::IntKey{upgrade}));
    const std::string shown = pictureAt(picture, from, step);
    if (shown.empty()) {
        object().setActive(false);
        return;
    }
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>()) sprite->sprite = shown;
    isNew = step > keys::read(prefs, keys::decorSeen(upgrade));
    shown_ = 0.0f;
    saved_ = false;
    if (isNew) object().setLocalScale({0.0f, 0.0f});
}

// The seen step is saved on the first frame, once every piece of the upgrade has been created
// and has read the old one.
void DiningDecor::update() {
    if (!isNew) return;
    if (!saved_) {
        keys::write(world().prefs(), keys::decorSeen(upgrade), step);
        saved_ = true;
    }
    shown_ += world().time().unscaledDeltaTime;
    const float s = popScale(shown_);
    object().setLocalScale({s, s});
    if (shown_ >= kPopDelay + kPopSeconds) isNew = false;
}

void DiningDecor::describe(engine::FieldVisitor& v) {
    v.field("upgrade", upgrade);
    v.field("picture", picture);
    v.field("from", from);
    v.field("step", step);
    v.field("isNew", isNew);
}

}  // namespace core
