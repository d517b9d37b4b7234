/*
 * Copies the inverse of the button's interactable flag onto the badge each frame, so the badge
 * needs no level rule of its own and can't disagree with the button.
 */
#include "upgrades/UpgradeLockBadge.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

void UpgradeLockBadge::lateUpdate() {
    engine::SceneObject* badge = Badge.get();
    const auto* button = object().getComponent<engine::Button>();
    if (!badge || !button) return;
    const bool locked = !button->interactable;
    if (badge->activeSelf() != locked) badge->setActive(locked);
}

void UpgradeLockBadge::describe(engine::FieldVisitor& v) {
    v.field("Badge", Badge);
    v.field("openFrom", openFrom);
}
