/*
 * Shows the picture for the bought step and, when that step is new, scales the mark each frame by
 * what NewStep returns until the moment ends. The closing badge must have run its onCreate()
 * first, since its mode is read here on creation.
 */
#include "core/StationStepMark.h"

#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace core {

void StationStepMark::onCreate() {
    moment_.read(world().prefs(), upgrade);
    step = moment_.step;
    const StationBadge* badge = closedBy.get();
    const bool closed = badge && badge->mode == StationBadge::Mode::Closed;
    if (step == 0 || closed) {
        isNew = false;
        object().setActive(false);
        return;
    }
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>())
        sprite->sprite = picture + std::to_string(step);
    isNew = moment_.isNew;
    burst_ = false;
    // Starts at nothing, so the mark is not seen at full size before update() sets the first
    // scale.
    if (isNew) object().setLocalScale({0.0f, 0.0f});
}

void StationStepMark::update() {
    if (!isNew) return;
    const float s = moment_.advance(world().prefs(), world().time().unscaledDeltaTime);
    object().setLocalScale({s, s});
    // burst_ limits the sparkles to one play, as the age can pass this test on later frames too.
    if (!burst_ && moment_.age() >= NewStep::kDelay) {
        burst_ = true;
        if (engine::SceneObject* o = sparkles.get())
            if (auto* burst = o->getComponent<engine::ParticleSystem>()) burst->play();
    }
    isNew = moment_.isNew;
}

void StationStepMark::describe(engine::FieldVisitor& v) {
    v.field("upgrade", upgrade);
    v.field("step", step);
    v.field("isNew", isNew);
}

}  // namespace core
