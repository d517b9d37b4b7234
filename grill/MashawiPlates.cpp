/*
 * Turns a dragged plate or cup into a delivery and lets grill items add to what a plate holds.
 * Collisions record which plate was touched and by what kind of item; update() then merges the
 * item when destroyMet::toDestroy is raised, and copies the customer's wishes, which the release
 * passes with ProductID to core::serveProduct. Much of this state is static and shared by all
 * plates, so an item finds its plate by name and plates need distinct names.
 */
#include "grill/MashawiPlates.h"

#include <array>

#include "core/LevelLayers.h"
#include "core/Serving.h"
#include "core/Tags.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"
#include "grill/GrillProducts.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/destroyMet.h"

// The delivery hand-off of a plate, for the console's `state Class.field`.
static const engine::ClassValues kClassValues =
    engine::ClassValues(MashawiPlates::kTypeName, {
        {"objectName", &MashawiPlates::objectName},
        {"objectName2", &MashawiPlates::objectName2},
        {"CustomerName", &MashawiPlates::CustomerName},
        {"typeOfMover", &MashawiPlates::typeOfMover},
        {"isDestroied", &MashawiPlates::isDestroied},
    })
        .numbered("PassID", "", {&MashawiPlates::PassID1, &MashawiPlates::PassID2, &MashawiPlates::PassID3})
        .numbered("toDestroy", "", {&MashawiPlates::toDestroy1, &MashawiPlates::toDestroy2, &MashawiPlates::toDestroy3});

using engine::Vec2;

namespace {
// Released within this reach of the target customer, a little below it, the plate is served.
constexpr core::Reach kCustomerReach{3.0f, 3.0f, -2.0f};
constexpr float kHeldLift = 1.0f;
constexpr float kSwell = 0.1f;

// The order fixes the item kinds: "Kabab" at index 0 is kind 1 and "Onions" at index 3 is kind 4.
// Moving an entry changes what grill::withItem is given.
constexpr std::array<std::string_view, grill::kItemKinds> kItemTags{"Kabab",  "Koftah",  "Sheesh",
                                                                    "Onions", "Peppers", "Tomatoes"};
}  // namespace

int MashawiPlates::itemKindOfTag(std::string_view tag) {
    for (size_t i = 0; i < kItemTags.size(); ++i)
        if (kItemTags[i] == tag) return static_cast<int>(i) + 1;
    return 0;
}

void MashawiPlates::onCreate() {
    rend = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend.get(), "its picture");
    // The spot at creation is home, the place a refused plate returns to, so a plate must be
    // created where it belongs.
    objectPosition = object().position();
    typeOfMover = 0;
}

void MashawiPlates::update() {
    refreshGlow();
    // Cleared by every plate, so a flag raised on release lasts only until the next plate update.
    toDestroy1 = toDestroy2 = toDestroy3 = false;
    CustomerName = MashawiRestaurantCustomer::objectName;
    PassID1 = MashawiRestaurantCustomer::PassedID1;
    PassID2 = MashawiRestaurantCustomer::PassedID2;
    PassID3 = MashawiRestaurantCustomer::PassedID3;
    objectName2 = object().name;
    isDestroied = destroyMet::toDestroy;
    // The flag is seen by every plate, and only the one whose name was touched last goes on.
    if (!isDestroied || objectName != objectName2) return;
    const std::optional<int> code = grill::withItem(ProductID, typeOfMover);
    if (!code) return;
    // The content is stored before the look is found, so an index past the end of Products1 keeps
    // the old picture but not the old content.
    ProductID = *code;
    const std::optional<int> look = grill::plateLook(ProductID);
    engine::SpriteRenderer* r = rend.get();
    if (r && look && *look < static_cast<int>(Products1.size())) r->sprite = Products1[*look];
}

void MashawiPlates::grow(float by) {
    const Vec2 s = object().localScale();
    object().setLocalScale({s.x + by, s.y + by});
}

void MashawiPlates::onCollisionBegin(const engine::Collision& c) {
    if (const int kind = itemKindOfTag(c.otherTag)) {
        objectName = object().name;
        typeOfMover = kind;
        if (c.other && c.other->getComponent<destroyMet>()) offered_ = c.other->ref();
    }
    if (c.otherTag == tag::kTrash) world().destroy(object());
    if (c.otherTag != tag::kBackground) grow(kSwell);
}

void MashawiPlates::onCollisionEnd(const engine::Collision& c) {
    // Only the item recorded last clears it: if A touches, then B, and A leaves, B is still the
    // offered one.
    if (c.other && c.other == offered_.get()) offered_ = {};
    if (c.otherTag != tag::kBackground) grow(-kSwell);
}

// The glow promises exactly what a release would do now: the held item lands on this plate
// (the plate it touched last, within reach) and the plate takes it.
void MashawiPlates::refreshGlow() {
    engine::SceneObject* glow = targetGlow.get();
    if (!glow) return;
    const engine::SceneObject* o = offered_.get();
    const auto* item = o ? o->getComponent<destroyMet>() : nullptr;
    const bool on = item && item->objectInHand && objectName == object().name &&
                    destroyMet::reaches(o->position(), object().position()) &&
                    grill::withItem(ProductID, item->ingType).has_value();
    if (glow->activeSelf() != on) glow->setActive(on);
}

void MashawiPlates::onPointerDown() {
    grow(kSwell);
    raised_ = true;
    core::layers::setHeld(object(), true);
}

void MashawiPlates::onPointerDrag() {
    mousePosition = world().pointerPosition();
    object().setPosition({mousePosition.x, mousePosition.y + kHeldLift});
}

void MashawiPlates::onPointerUp() {
    if (raised_) grow(-kSwell);
    raised_ = false;
    core::layers::setHeld(object(), false);
    // Tried before the plate is moved home, as the reach is measured from where it was let go.
    if (handOver()) return;
    if (isPepsi) world().destroy(object());
    else object().setPosition(objectPosition);
}

// Let go on a customer who ordered none of it, the plate goes back and the cup is thrown away;
// either way the player sees that it was refused.
bool MashawiPlates::handOver() {
    return core::serveProduct(world(), object(), ProductID, kCustomerReach,
                              {CustomerName, {&PassID1, &PassID2, &PassID3}, {&toDestroy1, &toDestroy2, &toDestroy3}}) ==
           core::Served::Taken;
}

void MashawiPlates::describe(engine::FieldVisitor& v) {
    v.field("ProductID", ProductID);
    v.field("isPepsi", isPepsi);
    v.field("mousePosition", mousePosition);
    v.field("objectPosition", objectPosition);
    v.field("rend", rend);
    v.field("Products1", Products1);
    v.field("targetGlow", targetGlow);
}
