/*
 * Runs a tea cup that starts locked, gets its full picture after the brewing time and can be
 * dragged one second later. Releasing it puts it back where it was created, and touching the trash
 * destroys it.
 */
#include "hummus/TeaMover.h"

#include "core/Tags.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "hummus/TeaStove.h"

// The cup's brewing time, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{TeaMover::kTypeName, {{"processTime", &TeaMover::processTime}}};

void TeaMover::onCreate() {
    locked = true;
    initialPosition = object().position();
    rend = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend.get(), "its picture");
    // Copied once from the stove's class-wide time, so a later change of stove level does not
    // affect this cup's timers.
    processTime = TeaStove::processTime2;
    // With a brewing time of 9 the cup fills at 9 seconds and unlocks at 10.
    invoke(&TeaMover::unlockCup, static_cast<float>(processTime + 1));
    invoke(&TeaMover::FillCup, static_cast<float>(processTime));
}

void TeaMover::FillCup() {
    if (auto* r = rend.get()) r->sprite = FullCup;
}

void TeaMover::onPointerDrag() {
    if (locked) return;
    mousePosition = world().pointerPosition();
    object().setPosition({mousePosition.x, mousePosition.y + 1.5f});
    object().order = 10;
}

void TeaMover::onPointerUp() {
    object().order = 1;
    object().setPosition(initialPosition);
}

void TeaMover::onCollisionStay(const engine::Collision& c) {
    if (c.otherTag == tag::kTrash) world().destroy(object());
}

void TeaMover::describe(engine::FieldVisitor& v) {
    v.field("mousePosition", mousePosition);
    v.field("initialPosition", initialPosition);
    v.field("FullCup", FullCup);
    v.field("locked", locked);
    v.field("rend", rend);
}
