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
#include "core/PlaceSlots.h"
#include "engine/SceneObject.h"

namespace grill {

// A grill place as a dispenser sees it: the place slot (core/PlaceSlots.h) and its steam.
struct DispenserPlace : core::PlaceSlot {
    float& steamTimer;         // cookingTimeN
    bool& steaming;            // particleNStart
    engine::ObjectRef& steam;  // SteamN
};

// Puts a copy of `item` on the place (core::putOn) and starts the place's steam.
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
