#include "map/GrillLockLook.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "map/UnlockRest.h"

void GrillLockLook::onCreate() { FK_WIRED(!whileLocked.empty(), "what shows while the grill is locked"); }

void GrillLockLook::update() {
    // No key yet: a new player, whose grill the window will lock with its five videos.
    const bool locked = keys::read(world().prefs(), keys::MashawiRestUnlocked, UnlockRest::kVideosToUnlock) >= 1;
    const auto show = [](const std::vector<engine::ObjectRef>& objects, bool active) {
        for (const engine::ObjectRef& ref : objects)
            if (engine::SceneObject* o = ref.get(); o && o->activeSelf() != active) o->setActive(active);
    };
    show(whileLocked, locked);
    show(whenOpen, !locked);
}
