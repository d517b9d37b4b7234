#pragma once
// What the grill's stick and vegetable dispensers share: their places, each seen through the
// dispenser's numbered fields for it (the item it last put there, where, its name, the place's
// free flag, the steam timer and effect), the first-free-place rule, the steam signal and the
// unlocking by name.
#include <span>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace grill {

struct DispenserPlace {
    engine::ObjectRef& item;        // SpoonMoverN
    engine::Vec2& position;         // PlaceNPos
    std::string& holder;            // PlaceHolderObjectN ("empty" until the first item)
    engine::SceneObject* place;     // the grill place's object ("M1"); nullptr: not wired
    bool* isAva;                    // its free flag
    float& steamTimer;              // cookingTimeN
    bool& steaming;                 // particleNStart
    engine::ObjectRef& steam;       // SteamN
};

// A place component's object and free flag; nullptr for a place that is not wired.
template <class P>
engine::SceneObject* placeObject(const engine::Ref<P>& place) {
    P* p = place.get();
    return p ? &p->object() : nullptr;
}
template <class P>
bool* placeFlag(const engine::Ref<P>& place) {
    P* p = place.get();
    return p ? &p->isAva : nullptr;
}

// The first place in order whose flag says free; nullptr when none is.
DispenserPlace* firstFree(std::span<DispenserPlace> places);

// Copies `item` to `at` into the place: remembers it under `name`, takes the place, plays the
// placing sound and starts the place's steam. Returns the copy.
engine::SceneObject& putOn(engine::World& world, DispenserPlace& place, const engine::SceneObject& item,
                           engine::Vec2 at, std::string name, engine::AudioSource* placing);

// One physics step of `dt` seconds: each steaming place's timer runs down, and at 0.1 s its
// steam stops with the cooked signal `done`; a place whose item has gone gets its timer back
// (the item itself frees the grill place).
void stepSteam(std::span<DispenserPlace> places, float dt, float originalTime, engine::AudioSource* done);

// Whether the dispenser named `name` is open at this "MashawiRestLevelLastUnlocked" (a name the
// grill does not know is logged and stays shut); an open one shows `originalSprite`.
bool unlockByName(engine::Component& dispenser, const std::string& originalSprite);

}  // namespace grill
