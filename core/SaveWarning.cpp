/*
 * Shows or hides a notice bar according to whether preferences can be saved. build() makes a
 * holder carrying the component and puts the bar with its text beneath it; update() then polls the
 * store and switches the bar alone, leaving the holder as it is.
 */
#include "core/SaveWarning.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace {
constexpr engine::Vec2 kBarSize{14.0f, 0.9f};
constexpr float kBarY = -9.45f;  // along the bottom edge of the view, where screens are quiet
constexpr float kTextSize = 0.5f;
}  // namespace

void SaveWarning::onCreate() { update(); }

void SaveWarning::update() {
    // The bar must stay the holder's first child, since it is found by position.
    engine::SceneObject* notice = object().child(0);
    const bool show = !world().prefs().canSave();
    // Switches the bar only when its state differs from the one wanted.
    if (notice && notice->activeSelf() != show) notice->setActive(show);
}

void SaveWarning::build(engine::World& world, const std::string& text) {
    engine::SceneObject& holder = world.createObject("SaveWarning");
    holder.addComponent<SaveWarning>();
    engine::SceneObject& bar = world.createObject("SaveWarningBar", &holder);
    bar.setLocalPosition({0.0f, kBarY});
    bar.order = kOrder;
    auto* back = bar.addComponent<engine::Image>(std::string(), kBarSize);
    back->color = engine::Color{0.55f, 0.08f, 0.05f, 0.85f};
    engine::SceneObject& line = world.createObject("SaveWarningText", &bar);
    line.order = kOrder + 1;
    auto* label = line.addComponent<engine::Text>(text, kTextSize);
    label->color = engine::Color::white();
    bar.setActive(false);
}
