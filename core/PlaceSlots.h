#pragma once
// What every dispenser that puts its products on places does the same way (bread piles, the
// grill's dispensers, the plate dispenser): each place seen through the dispenser's numbered
// fields for it (the product it last put there, where, its name), the first free place in
// order, putting a copy there, and seeing that a place's product has gone.
#include <span>
#include <string>

#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace core {

struct PlaceSlot {
    engine::ObjectRef& item;     // SpoonMoverN
    engine::Vec2& position;      // PlaceNPos
    std::string& holder;         // PlaceHolderObjectN ("empty" until the first product)
    engine::SceneObject* place;  // the place's object; nullptr: not wired
    bool* isAva;                 // its free flag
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

// The first slot in order whose place is free; nullptr when none is.
template <class Slot>
Slot* firstFree(std::span<Slot> slots) {
    for (Slot& s : slots)
        if (s.place && s.isAva && *s.isAva) return &s;
    return nullptr;
}

// Copies `tmpl` to `at` into the slot: remembers it under `name`, takes the place and plays the
// placing sound. Returns the copy.
inline engine::SceneObject& putOn(engine::World& world, const PlaceSlot& slot, const engine::SceneObject& tmpl,
                                  engine::Vec2 at, std::string name, engine::AudioSource* placing) {
    slot.position = at;
    engine::SceneObject& copy = world.instantiate(tmpl, at);
    slot.item = copy.ref();
    if (placing) placing->play();
    copy.name = std::move(name);
    *slot.isAva = false;
    slot.holder = copy.name;
    return copy;
}

// Whether the slot's last product has gone (served, thrown away) since it was put there.
inline bool emptied(const PlaceSlot& slot) { return slot.holder != "empty" && !slot.item.get(); }

}  // namespace core
