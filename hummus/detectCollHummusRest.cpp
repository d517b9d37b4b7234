/*
 * Lets a product take toppings, be dragged and be handed to a customer. A touch by an ingredient
 * records the product's name and the ingredient's kind in class-wide values; update then applies
 * the topping in the product with that name once the matching ingredient flag is up. Releasing a
 * drag tries the hand-over with the customer name and product numbers that update copied last, and
 * returns the product to its starting position if it is not taken. Tea cups follow the same path
 * but stay locked until brewed.
 */
#include "hummus/detectCollHummusRest.h"

#include "core/LevelLayers.h"
#include "core/Serving.h"
#include "core/Tags.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/Recipes.h"
#include "hummus/TeaStove.h"
#include "hummus/hummusBowl.h"

// The delivery hand-off of a product, for the console's `state Class.field`.
static const engine::ClassValues kClassValues =
    engine::ClassValues(detectCollHummusRest::kTypeName, {
        {"CustomerName", &detectCollHummusRest::CustomerName},
        {"objectName", &detectCollHummusRest::objectName},
        {"typeOfMover", &detectCollHummusRest::typeOfMover},
        {"objectName2", &detectCollHummusRest::objectName2},
        {"isDestroied", &detectCollHummusRest::isDestroied},
        {"isDestroied2", &detectCollHummusRest::isDestroied2},
        {"processTime", &detectCollHummusRest::processTime},
    })
        .numbered("PassID", "", {&detectCollHummusRest::PassID1, &detectCollHummusRest::PassID2, &detectCollHummusRest::PassID3})
        .numbered("toDestroy", "", {&detectCollHummusRest::toDestroy1, &detectCollHummusRest::toDestroy2, &detectCollHummusRest::toDestroy3});

using engine::Vec2;

namespace {
// A product carried over a customer is handed over within this reach of its seat, a little
// above it.
constexpr core::Reach kCustomerReach{3.0f, 3.0f, 0.7f};
}  // namespace

void detectCollHummusRest::onCreate() {
    if (isTea) {
        locked = true;
        processTime = TeaStove::processTime2;
        // With a brewing time of 8 the cup shows its full picture at 8 seconds and can be picked
        // up at 9.
        invoke(&detectCollHummusRest::unlockCup, static_cast<float>(processTime + 1));
        invoke(&detectCollHummusRest::FillCup, static_cast<float>(processTime));
    }
    rend = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend.get(), "its picture");
    objectPosition = object().position();
    // The kind is shared by all products, so creating one clears the last recorded touch for the
    // others too.
    typeOfMover = hummus::kNoMover;
}

void detectCollHummusRest::update() {
    toDestroy1 = toDestroy2 = toDestroy3 = false;
    // Class-wide copies of the customer's current name and wanted numbers; handOver passes these
    // on, so it sees them as of the latest update.
    CustomerName = CustomerHummusRest::objectName;
    PassID1 = CustomerHummusRest::PassedID1;
    PassID2 = CustomerHummusRest::PassedID2;
    PassID3 = CustomerHummusRest::PassedID3;

    objectName2 = object().name;
    isDestroied = hummusBowl::toDestroy;
    isDestroied2 = FalafelMover::toDestroy;
    // The shared flags do not say which product was meant, so only the one named by the last
    // ingredient touch goes on.
    if (objectName != objectName2) return;
    // Spoon and falafel flags stay up until the next pick-up, so this runs whatever the order of
    // updates; a repeated topping finds no row and changes nothing.
    if (isDestroied && typeOfMover != hummus::kFalafel) topWith(typeOfMover);
    // Falafel has its own flag, and the recorded kind decides which flag counts: a raised falafel
    // flag does nothing if the last touch was hummus.
    if (isDestroied2 && typeOfMover == hummus::kFalafel) topWith(hummus::kFalafel);
}

// The new number is the input for the next topping, so toppings build on each other; a pair
// without a recipe leaves number and picture alone.
void detectCollHummusRest::topWith(int kind) {
    if (auto topped = hummus::applyTopping(kind, ProductID)) {
        ProductID = topped->productId;
        showPicture(topped->pictureIndex);
    }
}

// An index beyond the configured pictures keeps the current one, so a short list is no error.
void detectCollHummusRest::showPicture(int index) {
    if (index < 0 || index >= static_cast<int>(Products1.size())) return;
    if (auto* r = rend.get()) r->sprite = Products1[static_cast<size_t>(index)];
}

void detectCollHummusRest::grow(float by) {
    const Vec2 s = object().localScale();
    object().setLocalScale({s.x + by, s.y + by});
}

// A touch only records the ingredient; the topping itself waits for update to see the flag. Tags
// that belong to no ingredient leave the last record in place.
void detectCollHummusRest::onCollisionBegin(const engine::Collision& c) {
    if (const int kind = hummus::moverKindOfTag(c.otherTag); kind != hummus::kNoMover) {
        objectName = object().name;
        typeOfMover = kind;
    }
    if (c.otherTag == tag::kTrash) world().destroy(object());
    // Each contact adds 0.1 and its end takes 0.1 off again, so both handlers must skip the same
    // tag or the size would drift. Pressed and over one other object, a product of scale 1.0
    // reaches 1.2.
    if (c.otherTag != tag::kBackground) grow(0.1f);
}

void detectCollHummusRest::onCollisionEnd(const engine::Collision& c) {
    if (c.otherTag != tag::kBackground) grow(-0.1f);
}

void detectCollHummusRest::onPointerDown() {
    if (isTea && locked) return;
    grow(0.1f);
    // Remembers that this press enlarged the product, so the release takes off only what was
    // added.
    raised_ = true;
    core::layers::setHeld(object(), true);
}

void detectCollHummusRest::onPointerDrag() {
    if (isTea && locked) return;
    mousePosition = world().pointerPosition();
    const float lift = isTea ? 1.5f : 1.0f;
    object().setPosition({mousePosition.x, mousePosition.y + lift});
    if (isTea) core::layers::setHeld(object(), true);
}

void detectCollHummusRest::onPointerUp() {
    // A cup pressed while still locked was never enlarged, even if it unlocked in the meantime.
    if (!(isTea && locked)) {
        if (raised_) grow(-0.1f);
        core::layers::setHeld(object(), false);
    }
    // Reset on every release, so the next one cannot shrink the product without a press that
    // enlarged it.
    raised_ = false;
    if (!handOver()) object().setPosition(objectPosition);
}

// Passes pointers to the shared flags, so a delivery can be signalled to the customers through
// them. Any result other than Taken sends the product back to objectPosition.
bool detectCollHummusRest::handOver() {
    return core::serveProduct(world(), object(), ProductID, kCustomerReach,
                              {CustomerName, {&PassID1, &PassID2, &PassID3}, {&toDestroy1, &toDestroy2, &toDestroy3}}) ==
           core::Served::Taken;
}

void detectCollHummusRest::unlockCup() { locked = false; }

void detectCollHummusRest::FillCup() { showPicture(0); }

// Covers values held by each product; the class-wide ones are registered in kClassValues above.
void detectCollHummusRest::describe(engine::FieldVisitor& v) {
    v.field("ProductID", ProductID);
    v.field("mousePosition", mousePosition);
    v.field("objectPosition", objectPosition);
    v.field("rend", rend);
    v.field("Products1", Products1);
    v.field("isTea", isTea);
    v.field("locked", locked);
}
