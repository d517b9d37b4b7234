#include "map/LevelButtonNew.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

// Late, so a lock state changed in this frame's updates is drawn in this same frame. A locked
// button is also drawn muted, its number dim, so open and locked levels differ at a glance.
void LevelButtonNew::lateUpdate() {
    engine::SceneObject* lock = Lock.get();
    const bool locked = unlocked != 1;
    if (lock && lock->activeSelf() != locked) lock->setActive(locked);
    if (engine::SceneObject* slots = StarSlots.get(); slots && slots->activeSelf() == locked) slots->setActive(!locked);
    if (auto* image = object().getComponent<engine::Image>()) image->color = locked ? kLockedTint : engine::Color::white();
    if (engine::Text* number = LevelText.get()) number->color.a = locked ? kLockedNumberAlpha : 1.0f;
}
