/*
 * Puts numbered copies of a pile's product on three places of the counter. A press takes a free
 * slot from slots(), raises the static number that all piles share, and lets core::putOn make the
 * copy; fixedUpdate watches the same slots and marks the emptied ones available again. The lock is
 * read from the store once, at creation, and only the press depends on it.
 */
#include "hummus/instantiateIng.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "hummus/KitchenUnlocks.h"

// The running number of the copies, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{instantiateIng::kTypeName, {{"number", &instantiateIng::number}}};

namespace {
struct PileLevel {
    std::string_view name;
    int level;
};
constexpr std::array kPileLevels{PileLevel{"AllBread", 0}, PileLevel{"AllBreadHamam", kitchen::kHamamBreadFrom},
                                 PileLevel{"HummusContainer", kitchen::kContainersFrom}};

}  // namespace

int instantiateIng::unlockLevel(std::string_view pileName) {
    for (const PileLevel& p : kPileLevels)
        if (p.name == pileName) return p.level;
    return -1;
}

// Built anew on each call from the current place references. The last value of each entry is the
// scale that onPointerDown applies.
std::array<instantiateIng::Slot, 3> instantiateIng::slots() {
    // Places 2 and 3 stand further back on the counter, so their products are drawn smaller.
    return {{
        {{SpoonMover1, Place1Pos, PlaceHolderObject1, core::placeObject(firstPlace), core::placeFlag(firstPlace)}, 0.0f},
        {{SpoonMover2, Place2Pos, PlaceHolderObject2, core::placeObject(secondPlace), core::placeFlag(secondPlace)}, 0.85f},
        {{SpoonMover3, Place3Pos, PlaceHolderObject3, core::placeObject(thirdPlace), core::placeFlag(thirdPlace)}, 0.75f},
    }};
}

void instantiateIng::onCreate() {
    // A static outlives the scene, so each pile resets it on creation and the names start again
    // from 1.
    number = 0;
    FK_WIRED(Ing.get(), "its product template");
    FK_WIRED(firstPlace && secondPlace && thirdPlace, "its three places");
    const int level = unlockLevel(object().name);
    if (level < 0) engine::logLine("instantiateIng: no unlock rule for a pile named " + object().name);
    // An unknown pile's -1 would pass against a stored 0, hence the separate test for it.
    unlocked = level >= 0 && keys::read(world().prefs(), keys::lastUnlocked(keys::HummusRestaurant)) >= level;
    if (unlocked)
        if (auto* r = object().getComponent<engine::SpriteRenderer>()) r->sprite = OriginalSprite;
}

void instantiateIng::onPointerDown() {
    if (!unlocked) return;
    const engine::SceneObject* tmpl = Ing.get();
    if (!tmpl) {
        engine::logLine("instantiateIng: " + object().name + " has no product template");
        return;
    }
    // Kept in a local because free points into this array until the end of the press.
    std::array<Slot, 3> all = slots();
    Slot* free = core::firstFree<Slot>(all);
    if (!free) return;
    // Counted only once a place is found, so a refused press leaves no gap: after "Track1 (1)" the
    // next copy from any pile is "Track1 (2)".
    ++number;
    engine::SceneObject& copy =
        core::putOn(world(), *free, *tmpl, free->place->position(), productName(number), InstanAudio.get());
    // Place 1 carries 0 and keeps the template's scale; a copy on place 2 is set to 0.85 on both
    // axes.
    if (free->scale > 0) copy.setLocalScale({free->scale, free->scale});
}

void instantiateIng::fixedUpdate() {
    // This loop only ever raises the flag; it never marks a place as taken.
    for (const Slot& s : slots())
        if (core::emptied(s) && s.isAva) *s.isAva = true;
}

void instantiateIng::describe(engine::FieldVisitor& v) {
    v.field("Ing", Ing);
    v.field("unlocked", unlocked);
    v.field("OriginalSprite", OriginalSprite);
    engine::numberedFields(v, "SpoonMover", "", SpoonMover1, SpoonMover2, SpoonMover3);
    engine::numberedFields(v, "Place", "Pos", Place1Pos, Place2Pos, Place3Pos);
    engine::numberedFields(v, "PlaceHolderObject", "", PlaceHolderObject1, PlaceHolderObject2, PlaceHolderObject3);
    v.field("firstPlace", firstPlace);
    v.field("secondPlace", secondPlace);
    v.field("thirdPlace", thirdPlace);
    v.field("InstanAudio", InstanAudio);
}
