/*
 * Picks a piece's picture from the saved step on creation, and grows it from nothing if the step
 * is new. NewStep does the reading, timing and saving; this component only applies the result to
 * its object.
 */
#include "core/DiningDecor.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace core {

std::string DiningDecor::pictureAt(std::string_view stem, int from, int step) {
    if (step < from) return {};
    return std::string(stem) + std::to_string(step + 1);
}

void DiningDecor::onCreate() {
    moment_.read(world().prefs(), upgrade);
    step = moment_.step;
    const std::string shown = pictureAt(picture, from, step);
    if (shown.empty()) {
        // Returning here leaves isNew false, so an absent piece plays no moment.
        object().setActive(false);
        return;
    }
    if (auto* sprite = object().getComponent<engine::SpriteRenderer>()) sprite->sprite = shown;
    isNew = moment_.isNew;
    // Without this the piece would show at full size before its pop begins.
    if (isNew) object().setLocalScale({0.0f, 0.0f});
}

void DiningDecor::update() {
    if (!isNew) return;
    const float s = moment_.advance(world().prefs(), world().time().unscaledDeltaTime);
    object().setLocalScale({s, s});
    isNew = moment_.isNew;
}

void DiningDecor::describe(engine::FieldVisitor& v) {
    v.field("upgrade", upgrade);
    v.field("picture", picture);
    v.field("from", from);
    v.field("step", step);
    v.field("isNew", isNew);
}

}  // namespace core
