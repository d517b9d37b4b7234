#include "map/LevelButtonNew.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

// Late, so a lock state changed in this frame's updates is drawn in this same frame.
void LevelButtonNew::lateUpdate() {
    engine::SceneObject* lock = Lock.get();
    const bool locked = unlocked != 1;
    if (lock && lock->activeSelf() != locked) lock->setActive(locked);
}
