/*
 * Lays skewers on four grill places and runs a cooking timer for each. Creation sets every timer
 * to the time given by the upgrade level; a press fills a free place through grill::putOn, and
 * each fixed step passes all four places to grill::stepSteam. Array position ties it together: the
 * index found by the search selects the tilt and the place number written into the skewer.
 */
#include "grill/MashawiInsStick.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"
#include "grill/GrillCooking.h"
#include "grill/destroyMet.h"

// The running number of the copies, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{MashawiInsStick::kTypeName, {{"number", &MashawiInsStick::number}}};

// Keep the entries in place order, since onPointerDown turns the index into a tilt and a place
// number. Each entry joins a slot with its own timer, steam switch and steam object.
std::array<grill::DispenserPlace, 4> MashawiInsStick::places() {
    return {{
        {{SpoonMover1, Place1Pos, PlaceHolderObject1, core::placeObject(firstPlace), core::placeFlag(firstPlace)}, cookingTime1,
         particle1Start, Steam1},
        {{SpoonMover2, Place2Pos, PlaceHolderObject2, core::placeObject(secondPlace), core::placeFlag(secondPlace)}, cookingTime2,
         particle2Start, Steam2},
        {{SpoonMover3, Place3Pos, PlaceHolderObject3, core::placeObject(thirdPlace), core::placeFlag(thirdPlace)}, cookingTime3,
         particle3Start, Steam3},
        {{SpoonMover4, Place4Pos, PlaceHolderObject4, core::placeObject(forthPlace), core::placeFlag(forthPlace)}, cookingTime4,
         particle4Start, Steam4},
    }};
}

void MashawiInsStick::onCreate() {
    // The level is read here once, so an upgrade made later does not change these times until
    // creation runs again.
    OriginalcookingTime = grill::meatCookingTime(keys::read(world().prefs(), keys::MangalMLevel));
    cookingTime1 = cookingTime2 = cookingTime3 = cookingTime4 = OriginalcookingTime;
    // The counter belongs to the class, so each stick dispenser created sets it back to 0; this
    // has to happen before the first press, or names would repeat.
    number = 0;
    FK_WIRED(Ing.get(), "its skewer template");
    FK_WIRED(firstPlace.get() && secondPlace.get() && thirdPlace.get() && forthPlace.get(), "its four grill places");
    unlocked = grill::unlockByName(*this, OriginalSprite);
}

void MashawiInsStick::onPointerDown() {
    if (!unlocked) return;
    const engine::SceneObject* tmpl = Ing.get();
    if (!tmpl) return;
    std::array<grill::DispenserPlace, 4> all = places();
    grill::DispenserPlace* free = core::firstFree<grill::DispenserPlace>(all);
    if (!free) return;
    // With the first two places taken, free points at entry 2: the tilt is kTilt[2], which is -10,
    // and the skewer is told place 3.
    const int i = static_cast<int>(free - all.data());
    ++number;
    engine::SceneObject& skewer = grill::putOn(world(), *free, *tmpl, free->place->position() + kItemOffset,
                                               itemName(number), InstanAudio.get());
    skewer.setRotation(kTilt[static_cast<size_t>(i)]);
    if (auto* item = skewer.getComponent<destroyMet>()) item->place = i + 1;
}

void MashawiInsStick::fixedUpdate() {
    std::array<grill::DispenserPlace, 4> all = places();
    grill::stepSteam(all, engine::Time::kFixedDeltaTime, OriginalcookingTime, DoneAudio.get());
}

void MashawiInsStick::describe(engine::FieldVisitor& v) {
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
    v.field("DoneAudio", DoneAudio);
    v.field("InstanAudio", InstanAudio);
    v.field("OriginalcookingTime", OriginalcookingTime);
    engine::numberedFields(v, "cookingTime", "", cookingTime1, cookingTime2, cookingTime3, cookingTime4);
    engine::numberedFields(v, "particle", "Start", particle1Start, particle2Start, particle3Start, particle4Start);
    engine::numberedFields(v, "Steam", "", Steam1, Steam2, Steam3, Steam4);
}
