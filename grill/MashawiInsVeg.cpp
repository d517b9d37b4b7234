/*
 * Fills three grill places with vegetables and times their cooking. Creation loads one cooking
 * time into all three timers, a press sets a copy on the first free place, and the fixed step
 * hands every place to grill::stepSteam together with the full time. The name and the destroyMet
 * component of a copy both carry its place number.
 */
#include "grill/MashawiInsVeg.h"

#include "core/ProgressKeys.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"
#include "grill/GrillCooking.h"
#include "grill/destroyMet.h"

// The running number of the copies, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{MashawiInsVeg::kTypeName, {{"number", &MashawiInsVeg::number}}};

// Rebuilt for each press and each fixed step. Entry 0 has to stay place 1, because the place
// number is worked out from the position in the array.
std::array<grill::DispenserPlace, 3> MashawiInsVeg::places() {
    return {{
        {{SpoonMover1, Place1Pos, PlaceHolderObject1, core::placeObject(firstPlace), core::placeFlag(firstPlace)}, cookingTime1,
         particle1Start, Steam1},
        {{SpoonMover2, Place2Pos, PlaceHolderObject2, core::placeObject(secondPlace), core::placeFlag(secondPlace)}, cookingTime2,
         particle2Start, Steam2},
        {{SpoonMover3, Place3Pos, PlaceHolderObject3, core::placeObject(thirdPlace), core::placeFlag(thirdPlace)}, cookingTime3,
         particle3Start, Steam3},
    }};
}

void MashawiInsVeg::onCreate() {
    OriginalcookingTime = grill::vegCookingTime(keys::read(world().prefs(), keys::MangalVLevel));
    // All three start at the full time, and OriginalcookingTime itself keeps it for the later
    // calls of stepSteam.
    cookingTime1 = cookingTime2 = cookingTime3 = OriginalcookingTime;
    // Shared by the dispensers of this class, so the creation of any one restarts the numbering.
    number = 0;
    FK_WIRED(Ing.get(), "its vegetable template");
    FK_WIRED(firstPlace.get() && secondPlace.get() && thirdPlace.get(), "its three grill places");
    unlocked = grill::unlockByName(*this, OriginalSprite);
}

void MashawiInsVeg::onPointerDown() {
    if (!unlocked) return;
    const engine::SceneObject* tmpl = Ing.get();
    if (!tmpl) return;
    std::array<grill::DispenserPlace, 3> all = places();
    grill::DispenserPlace* free = core::firstFree<grill::DispenserPlace>(all);
    if (!free) return;
    // Free entry 1 gives place 2; if two vegetables were made before, the number becomes 3 and the
    // name "Veg2 (3)".
    const int place = static_cast<int>(free - all.data()) + 1;
    ++number;
    engine::SceneObject& veg = grill::putOn(world(), *free, *tmpl, free->place->position(),
                                            itemName(place, number), InstanAudio.get());
    // A template without destroyMet still yields a vegetable, only with no place recorded in it.
    if (auto* item = veg.getComponent<destroyMet>()) item->place = place;
    if (place == 2) engine::logLine("SecondPlace");
}

void MashawiInsVeg::fixedUpdate() {
    std::array<grill::DispenserPlace, 3> all = places();
    grill::stepSteam(all, engine::Time::kFixedDeltaTime, OriginalcookingTime, DoneAudio.get());
}

void MashawiInsVeg::describe(engine::FieldVisitor& v) {
    v.field("Ing", Ing);
    v.field("unlocked", unlocked);
    v.field("OriginalSprite", OriginalSprite);
    engine::numberedFields(v, "SpoonMover", "", SpoonMover1, SpoonMover2, SpoonMover3);
    engine::numberedFields(v, "Steam", "", Steam1, Steam2, Steam3);
    engine::numberedFields(v, "Place", "Pos", Place1Pos, Place2Pos, Place3Pos);
    engine::numberedFields(v, "PlaceHolderObject", "", PlaceHolderObject1, PlaceHolderObject2, PlaceHolderObject3);
    v.field("firstPlace", firstPlace);
    v.field("secondPlace", secondPlace);
    v.field("thirdPlace", thirdPlace);
    v.field("InstanAudio", InstanAudio);
    v.field("DoneAudio", DoneAudio);
    v.field("OriginalcookingTime", OriginalcookingTime);
    engine::numberedFields(v, "cookingTime", "", cookingTime1, cookingTime2, cookingTime3);
    engine::numberedFields(v, "particle", "Start", particle1Start, particle2Start, particle3Start);
}
