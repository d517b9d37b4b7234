/*
 * Fries falafel in batches. A press marks the fryer busy and schedules SwitchAva, which, once the
 * frying time is over, puts a copy of the portion template on the places that are wired, unlocked
 * and available. Frying and the physics step both walk the rows from slots(), which tie a place to
 * its portion reference, holder name and availability flag. fixedUpdate makes a place available
 * again once its portion no longer resolves.
 */
#include "hummus/FalafelProcessor.h"

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
// Points into the place itself, so a write through a slot changes the place's own flag; null when
// the place is not wired.
template <class P>
bool* isAvaOf(const engine::Ref<P>& place) {
    P* p = place.get();
    return p ? &p->isAva : nullptr;
}
// A missing place counts as locked, so SwitchAva passes it over.
template <class P>
bool lockedOf(const engine::Ref<P>& place) {
    P* p = place.get();
    return !p || p->locked;
}
}  // namespace

int FalafelProcessor::fryingTime(int level) {
    constexpr int kTimes[] = {10, 9, 7, 4};
    return level >= 0 && level <= 3 ? kTimes[level] : -1;
}

// Slots refer to the fryer's own members, so writes through them last, but `locked` is a copy
// taken now; build a fresh set for each pass.
std::array<FalafelProcessor::Slot, 3> FalafelProcessor::slots() {
    return {{
        {firstPlace, Falafels1, PlaceHolderObject1, isAvaOf(firstPlaceC), lockedOf(firstPlaceC)},
        {secondPlace, Falafels2, PlaceHolderObject2, isAvaOf(secondPlaceC), lockedOf(secondPlaceC)},
        {thirdPlace, Falafels3, PlaceHolderObject3, isAvaOf(thirdPlaceC), lockedOf(thirdPlaceC)},
    }};
}

void FalafelProcessor::steam(bool on) {
    engine::SceneObject* s = Steam.get();
    auto* particles = s ? s->getComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (on) particles->play();
    else particles->stop();
}

void FalafelProcessor::onCreate() {
    isAva = false;
    FK_WIRED(Ing.get(), "its portion template");
    FK_WIRED(firstPlaceC && secondPlaceC && thirdPlaceC, "its three places");
    FalLevel = keys::read(world().prefs(), keys::FalafelPlace);
    // Level 2 gives 7 seconds; level 5 gives -1, so FalProcessTime keeps its configured value.
    if (const int t = fryingTime(FalLevel); t >= 0) FalProcessTime = t;
}

void FalafelProcessor::onPointerDown() {
    if (isAva) return;
    isAva = true;
    if (auto* a = FrySound.get()) a->play();
    steam(true);
    isCooking = true;
    invoke(&FalafelProcessor::SwitchAva, static_cast<float>(FalProcessTime));
}

void FalafelProcessor::SwitchAva() {
    if (auto* a = FrySound.get()) a->stop();
    steam(false);
    isCooking = false;
    const engine::SceneObject* tmpl = Ing.get();
    if (!tmpl) engine::logLine("FalafelProcessor: no falafel portion template");
    for (Slot& s : slots()) {
        const engine::SceneObject* place = s.place.get();
        // On a place isAva true means free, the opposite of the fryer's own isAva.
        if (!tmpl || !place || s.locked || !s.isAva || !*s.isAva) continue;
        engine::SceneObject& portion = world().instantiate(*tmpl, place->position());
        s.portion = portion.ref();
        s.holder = portion.name;
        *s.isAva = false;
    }
    // Cleared even when no portion was made, or the fryer would ignore all further presses.
    isAva = false;
}

void FalafelProcessor::fixedUpdate() {
    // The holder check leaves a place that has not yet had a portion from this fryer with the flag
    // it was set up with.
    for (Slot& s : slots())
        if (s.holder != "empty" && !s.portion.get() && s.isAva) *s.isAva = true;
}

void FalafelProcessor::describe(engine::FieldVisitor& v) {
    v.field("Steam", Steam);
    v.field("isAva", isAva);
    v.field("FalProcessTime", FalProcessTime);
    v.field("FalLevel", FalLevel);
    v.field("Ing", Ing);
    v.field("firstPlace", firstPlace);
    v.field("secondPlace", secondPlace);
    v.field("thirdPlace", thirdPlace);
    v.field("isCooking", isCooking);
    engine::numberedFields(v, "Falafels", "", Falafels1, Falafels2, Falafels3);
    v.field("firstPlaceC", firstPlaceC);
    v.field("secondPlaceC", secondPlaceC);
    v.field("thirdPlaceC", thirdPlaceC);
    v.field("FrySound", FrySound);
    engine::numberedFields(v, "PlaceHolderObject", "", PlaceHolderObject1, PlaceHolderObject2, PlaceHolderObject3);
}
