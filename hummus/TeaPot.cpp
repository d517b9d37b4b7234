/*
 * Runs one pot through brewing, pouring and waiting. StartPouring puts the cup on the place and
 * schedules SwitchToPour, which in turn schedules SwitchBack. Two flags gate a new round: the
 * pot's isAva is true while it is busy, and the place's isAva is true while the place is free.
 * fixedUpdate frees the place when the cup is gone and, above stove level 0, starts the next
 * round.
 */
#include "hummus/TeaPot.h"

#include "engine/Log.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
constexpr float kAutoStartSeconds = 2.0f;
constexpr float kPourShift = 0.85f;
constexpr int kPourOrderRaise = 3;
}  // namespace

// Without a stove the pot behaves as at level 0 and waits for a tap.
int TeaPot::stoveLevel() const {
    const TeaStove* stove = TeaPotLevelSet.get();
    return stove ? stove->TeaStoveLvl : 0;
}

void TeaPot::steam(bool on) {
    engine::SceneObject* s = Steam.get();
    auto* particles = s ? s->getComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) return;
    if (on) particles->play();
    else particles->stop();
}

void TeaPot::show(const std::string& sprite) {
    if (auto* r = rend.get()) r->sprite = sprite;
}

// Moves relative to the current position and order, so each shift needs its exact opposite later;
// SwitchToPour and SwitchBack form that pair.
void TeaPot::shift(float dx, int dOrder) {
    const engine::Vec2 p = object().position();
    object().setPosition({p.x + dx, p.y});
    object().order += dOrder;
}

void TeaPot::onCreate() {
    isAva = false;
    rend = object().getComponent<engine::SpriteRenderer>();
    show(notWorking);
    // The stove refreshes its level only in its own update, which has not run yet when the
    // level's objects are created: ask it now, so an upgraded stove's pots start by themselves.
    FK_WIRED(rend.get(), "its picture");
    FK_WIRED(Cup.get(), "its cup template");
    FK_WIRED(firstPlaceC, "its place");
    if (FK_WIRED(TeaPotLevelSet, "its stove")) TeaPotLevelSet->ReadLevel();
    // Until this delay has set delayCups, fixedUpdate starts no brewing.
    if (stoveLevel() != 0) invoke(&TeaPot::DelayCupsStart, kAutoStartSeconds);
}

void TeaPot::fixedUpdate() {
    placeAvailability* place = firstPlaceC.get();
    if (!place || place->locked) {
        if (!place) engine::logLine("TeaPot: " + object().name + " has no place; it goes");
        world().destroy(object());
        return;
    }
    // Runs before the start check below, so a pot that brews by itself can refill in the same step
    // in which its cup is found gone.
    if (PlaceHolderObject1 != "empty" && !TeaCup.get()) place->isAva = true;
    if (stoveLevel() != 0 && !isAva && place->isAva && delayCups) StartPouring();
}

// At higher levels a tap does nothing, since fixedUpdate does the starting.
void TeaPot::onPointerDown() {
    if (stoveLevel() == 0) StartPouring();
}

void TeaPot::StartPouring() {
    placeAvailability* place = firstPlaceC.get();
    if (isAva || !place || !place->isAva) return;
    isAva = true;
    steam(true);
    isCooking = true;
    if (place->locked) return;
    const TeaStove* stove = TeaPotLevelSet.get();
    // Scheduled before the cup is made, so a pot without a template or place still runs through to
    // SwitchBack and does not stay busy. At stove level 2 pouring starts after 8 seconds and ends
    // after 10.
    invoke(&TeaPot::SwitchToPour, static_cast<float>(stove ? stove->processTime : TeaStove::processTime2));
    const engine::SceneObject* cup = Cup.get();
    const engine::SceneObject* at = firstPlace.get();
    if (!cup || !at) {
        engine::logLine("TeaPot: " + object().name + " has no cup template or place");
        return;
    }
    // The cup appears when brewing starts, not when it ends; TeaCup is what fixedUpdate later
    // checks to see whether it is still there.
    engine::SceneObject& copy = world().instantiate(*cup, at->position());
    TeaCup = copy.ref();
    if (auto* a = InstanCup.get()) a->play();
    // Any name other than "empty" tells fixedUpdate that a cup has been placed.
    PlaceHolderObject1 = copy.name;
}

void TeaPot::SwitchToPour() {
    if (auto* a = PouringSound.get()) a->play();
    invoke(&TeaPot::SwitchBack, TeaPot::kPourSeconds);
    shift(kPourShift, kPourOrderRaise);
    steam(false);
    show(working);
}

void TeaPot::SwitchBack() {
    if (auto* a = PouringSound.get()) a->stop();
    shift(-kPourShift, -kPourOrderRaise);
    isCooking = false;
    show(notWorking);
    // The place is taken only from here on; during brewing and pouring the pot's own isAva blocks
    // a second start.
    if (placeAvailability* place = firstPlaceC.get()) place->isAva = false;
    isAva = false;
}

void TeaPot::describe(engine::FieldVisitor& v) {
    v.field("InstanCup", InstanCup);
    v.field("PouringSound", PouringSound);
    v.field("notWorking", notWorking);
    v.field("working", working);
    v.field("isAva", isAva);
    v.field("Steam", Steam);
    v.field("Cup", Cup);
    v.field("firstPlace", firstPlace);
    v.field("isCooking", isCooking);
    v.field("TeaCup", TeaCup);
    v.field("rend", rend);
    v.field("firstPlaceC", firstPlaceC);
    v.field("PlaceHolderObject1", PlaceHolderObject1);
    v.field("TeaPotLevelSet", TeaPotLevelSet);
    v.field("delayCups", delayCups);
}
