/*
 * Keeps the window in line with the stored count of videos still needed: creation stores the
 * starting count if there is none, then each frame rereads it, and 1 or more means locked.
 */
#include "map/UnlockRest.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
void setActive(const engine::ObjectRef& ref, bool active) {
    if (auto* o = ref.get()) o->setActive(active);
}
}  // namespace

void UnlockRest::onCreate() {
    FK_WIRED(LevelsButton && AdsButton && BuyButton && AdsRemainingText,
             "its levels, videos and buy buttons and the videos-left text");
    engine::PrefStore& prefs = world().prefs();
    if (!prefs.hasKey(keys::MashawiRestUnlocked.name))
        keys::write(prefs, keys::MashawiRestUnlocked, kVideosToUnlock);
    setActive(LevelsButton, false);
    setActive(AdsButton, false);
    setActive(BuyButton, false);
    setActive(AdsRemainingText, true);
}

void UnlockRest::update() {
    RestUnlocked = keys::read(world().prefs(), keys::MashawiRestUnlocked);
    const bool locked = RestUnlocked >= 1;
    // Switched on here and off only in onCreate. When the count goes from 1 to 0, the enter button
    // appears in the same update that hides the other three.
    if (!locked) setActive(LevelsButton, true);
    setActive(AdsButton, locked);
    setActive(BuyButton, locked);
    setActive(AdsRemainingText, locked);
}

void UnlockRest::describe(engine::FieldVisitor& v) {
    v.field("LevelsButton", LevelsButton);
    v.field("AdsButton", AdsButton);
    v.field("BuyButton", BuyButton);
    v.field("AdsRemainingText", AdsRemainingText);
    v.field("RestUnlocked", RestUnlocked);
}
