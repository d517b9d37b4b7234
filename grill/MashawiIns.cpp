/*
 * Puts copies of a plate template on four fixed places. A press searches the places in order,
 * takes the next number and leaves the placing to core::putOn, while the fixed step raises the
 * free flag of places that have been emptied. Both go through slots(), which gathers the separate
 * fields of each place into one entry.
 */
#include "grill/MashawiIns.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "engine/Wiring.h"

// The running number of the copies, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{MashawiIns::kTypeName, {{"number", &MashawiIns::number}}};

using core::placeFlag;
using core::placeObject;

// Builds the view afresh on each call. The array is a temporary, but isAva points at the place's
// own flag, so a write through it lasts.
std::array<core::PlaceSlot, 4> MashawiIns::slots() {
    return {{
        {SpoonMover1, Place1Pos, PlaceHolderObject1, placeObject(firstPlace), placeFlag(firstPlace)},
        {SpoonMover2, Place2Pos, PlaceHolderObject2, placeObject(secondPlace), placeFlag(secondPlace)},
        {SpoonMover3, Place3Pos, PlaceHolderObject3, placeObject(thirdPlace), placeFlag(thirdPlace)},
        {SpoonMover4, Place4Pos, PlaceHolderObject4, placeObject(forthPlace), placeFlag(forthPlace)},
    }};
}

// Plates are there from the first level ("MashawiRestLevelLastUnlocked" 0 or more).
void MashawiIns::onCreate() {
    number = 0;
    FK_WIRED(Ing.get(), "its plate template");
    FK_WIRED(firstPlace.get() && secondPlace.get() && thirdPlace.get() && forthPlace.get(), "its four plate places");
    if (object().name != kDispenserName ||
        keys::read(world().prefs(), keys::lastUnlocked(keys::MashawiRestaurant)) < 0)
        return;
    // Other objects return above with unlocked as it was, so a value set before creation stays in
    // force for them.
    unlocked = true;
    if (auto* r = object().getComponent<engine::SpriteRenderer>()) r->sprite = OriginalSprite;
}

void MashawiIns::onPointerDown() {
    const engine::SceneObject* tmpl = Ing.get();
    if (!unlocked || !tmpl) return;
    std::array<core::PlaceSlot, 4> all = slots();
    core::PlaceSlot* free = core::firstFree<core::PlaceSlot>(all);
    if (!free) return;
    // Counted only once a place is found, so refused presses leave no gap: 0 becomes 1 and the
    // first plate is "Plate (1)".
    ++number;
    core::putOn(world(), *free, *tmpl, free->place->position(), plateName(number), InstanAudio.get());
}

void MashawiIns::fixedUpdate() {
    for (const core::PlaceSlot& s : slots())
        if (core::emptied(s) && s.isAva) *s.isAva = true;
}

void MashawiIns::describe(engine::FieldVisitor& v) {
    v.field("Ing", Ing);
    v.field("unlocked", unlocked);
    v.field("OriginalSprite", OriginalSprite);
    engine::numberedFields(v, "SpoonMover", "", SpoonMover1, SpoonMover2, SpoonMover3, SpoonMover4);
    engine::numberedFields(v, "Place", "Pos", Place1Pos, Place2Pos, Place3Pos, Place4Pos);
    engine::numberedFields(v, "PlaceHolderObject", "", PlaceHolderObject1, PlaceHolderObject2, PlaceHolderObject3, PlaceHolderObject4);
    v.field("firstPlace", firstPlace);
    v.field("secondPlace", secondPlace);
    v.field("thirdPlace", thirdPlace);
    v.field("forthPlace", forthPlace);
    v.field("InstanAudio", InstanAudio);
}
