/*
 * Turns a press, drag and release on a bowl into one spoonful: the press copies the spoon template
 * at the pointer, the drag moves the copy, and the release measures it against the target and
 * destroys it. The target's name is polled in each update from detectCollHummusRest into a static,
 * so every bowl shares it, and a hit is announced through the static toDestroy. Whether the bowl
 * is unlocked is settled once, at creation, and the pointer handlers rely on it.
 */
#include "hummus/hummusBowl.h"

#include <array>

#include "core/ProgressKeys.h"
#include "core/Serving.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "hummus/KitchenUnlocks.h"
#include "hummus/detectCollHummusRest.h"

// The hand-off of a spoonful, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{
    hummusBowl::kTypeName, {{"objectName", &hummusBowl::objectName}, {"toDestroy", &hummusBowl::toDestroy}}};

using engine::Vec2;

namespace {
// Added to the pointer's y during a drag: a pointer at y 2 holds the spoon at 3.5. The release
// tests the spoon's own position, so this offset counts towards the reach.
constexpr float kLift = 1.5f;

struct BowlLevel {
    std::string_view name;
    int level;
};
constexpr std::array kBowlLevels{
    BowlLevel{"Hummus", 0},
    BowlLevel{"FoolBowl", kitchen::kFoolFrom},
    BowlLevel{"RegularSalad", kitchen::kRegularSaladFrom},
    BowlLevel{"TahiniSalad", kitchen::kTahiniSaladFrom},
    BowlLevel{"HotSauce", kitchen::kHotSauceFrom},
    BowlLevel{"ChickPea", kitchen::kSidesFrom},
    BowlLevel{"Mint", kitchen::kSidesFrom},
    BowlLevel{"Sour", kitchen::kSidesFrom},
};
}  // namespace

int hummusBowl::unlockLevel(std::string_view bowlName) {
    for (const BowlLevel& b : kBowlLevels)
        if (b.name == bowlName) return b.level;
    return -1;
}

void hummusBowl::show(const std::string& sprite) {
    if (auto* r = object().getComponent<engine::SpriteRenderer>()) r->sprite = sprite;
}

void hummusBowl::onCreate() {
    toDestroy = false;
    FK_WIRED(Spoon.get(), "its spoon template");
    const int level = unlockLevel(object().name);
    if (level < 0) engine::logLine("hummusBowl: no unlock rule for a bowl named " + object().name);
    // The level >= 0 test must stay: an unknown name gives -1, which a stored 0 would pass,
    // opening the bowl.
    unlocked = level >= 0 && keys::read(world().prefs(), keys::lastUnlocked(keys::HummusRestaurant)) >= level;
    if (!unlocked) show(locked);
    else show(isSides ? withSpoon : OriginalSprite);
}

void hummusBowl::update() { objectName = detectCollHummusRest::objectName; }

void hummusBowl::onPointerDown() {
    if (!unlocked) return;
    // Withdraws the previous hit before anything can return early, so a release that misses leaves
    // the flag down.
    toDestroy = false;
    const engine::SceneObject* spoon = Spoon.get();
    if (!spoon) {
        engine::logLine("hummusBowl: " + object().name + " has no spoon template");
        return;
    }
    mousePosition = world().pointerPosition();
    SpoonMover = world().instantiate(*spoon, mousePosition).ref();
    if (auto* a = SpoonMoveAudio.get()) a->play();
    if (isSides) show(noSpoon);
}

void hummusBowl::onPointerDrag() {
    if (!unlocked) return;
    mousePosition = world().pointerPosition();
    // Empty when the press made no spoon or the release already took it away; the drag then moves
    // nothing.
    if (engine::SceneObject* spoon = SpoonMover.get())
        spoon->setPosition({mousePosition.x, mousePosition.y + kLift});
}

void hummusBowl::onPointerUp() {
    if (auto* a = SpoonDropAudio.get()) a->play();
    if (!unlocked) return;
    engine::SceneObject* spoon = SpoonMover.get();
    if (!spoon) return;
    if (const engine::SceneObject* target = world().find(objectName)) {
        // The position has to be read before the spoon is destroyed below.
        if (core::kToppingReach.holds(spoon->position(), target->position())) toDestroy = true;
    }
    world().destroy(*spoon);
    SpoonMover = {};
    if (isSides) show(withSpoon);
}

void hummusBowl::describe(engine::FieldVisitor& v) {
    v.field("mousePosition", mousePosition);
    v.field("Spoon", Spoon);
    v.field("SpoonMover", SpoonMover);
    v.field("SpoonMoveAudio", SpoonMoveAudio);
    v.field("SpoonDropAudio", SpoonDropAudio);
    v.field("unlocked", unlocked);
    v.field("isSides", isSides);
    v.field("OriginalSprite", OriginalSprite);
    v.field("locked", locked);
    v.field("noSpoon", noSpoon);
    v.field("withSpoon", withSpoon);
}
