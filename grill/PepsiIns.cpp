/*
 * Creates a cola cup at kCupPoint on each press once unlocked, with no place to fill and so no
 * limit here on the number of cups.
 */
#include "grill/PepsiIns.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "engine/Wiring.h"

// Cola is there from the first level ("MashawiRestLevelLastUnlocked" 0 or more).
void PepsiIns::onCreate() {
    FK_WIRED(Spoon.get(), "its cup template");
    if (object().name != kDispenserName ||
        keys::read(world().prefs(), keys::lastUnlocked(keys::MashawiRestaurant)) < 0)
        return;
    unlocked = true;
    if (auto* r = object().getComponent<engine::SpriteRenderer>()) r->sprite = OriginalSprite;
}

void PepsiIns::onPointerDown() {
    const engine::SceneObject* cup = Spoon.get();
    if (!unlocked || !cup) return;
    // Only the newest cup is remembered; a new press replaces the reference and leaves the earlier
    // cup alone.
    SpoonMover = world().instantiate(*cup, kCupPoint).ref();
    if (auto* a = SpoonMoveAudio.get()) a->play();
}
