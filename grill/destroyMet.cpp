/*
 * Takes one grill item from raw to cooked to burnt and lets the player carry it to a plate or the
 * trash. update() runs cookingTime down and picks the look from two thresholds, while picking up a
 * cooked item halts that clock. Letting go runs putOnPlate(), which either raises the pulse,
 * destroys the item and frees its grill place, or returns false so that the item flies back. The
 * static hand-off fields are shared by all items, and the lateUpdate() of any one of them ends the
 * pulse.
 */
#include "grill/destroyMet.h"

#include <cmath>

#include "core/ProgressKeys.h"
#include "core/RefusedDrop.h"
#include "core/Serving.h"
#include "core/Tags.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Wiring.h"
#include "grill/GrillCooking.h"
#include "grill/GrillProducts.h"
#include "grill/MangalAva1.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"
#include "grill/MangalAva4.h"
#include "grill/MashawiPlates.h"

// The hand-off of a grill item, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{destroyMet::kTypeName,
                                              {{"objectName", &destroyMet::objectName},
                                               {"toDestroy", &destroyMet::toDestroy},
                                               {"ProductIDNumber", &destroyMet::ProductIDNumber}}};

using engine::Vec2;

namespace {
constexpr float kHeldLift = 1.5f;
constexpr float kPickUpBonus = 1.0f;
constexpr engine::Color kRed{1, 0, 0, 1};

// 0 to 1 and back every 2 seconds.
float pingPong(double t) {
    // The phase folds at 1: t = 0.5 gives 0.5, t = 1.5 gives 2.0 - 1.5 = 0.5, and t = 2 starts
    // again at 0.
    const double folded = std::fmod(t, 2.0);
    return static_cast<float>(folded <= 1.0 ? folded : 2.0 - folded);
}
engine::Color blend(engine::Color a, engine::Color b, float w) {
    return {a.r + (b.r - a.r) * w, a.g + (b.g - a.g) * w, a.b + (b.b - a.b) * w, a.a + (b.a - a.a) * w};
}
template <class Place>
void freeIfThere(engine::SceneObject& o) {
    if (auto* p = o.getComponent<Place>()) p->isAva = true;
}
}  // namespace

std::string destroyMet::placeName() const {
    if (place < 1) return {};
    return (isVeg ? "V" : "M") + std::to_string(place);
}

void destroyMet::onCreate() {
    initialPosition = object().position();
    toDestroy = false;
    objectInHand = cooked = overCooked = false;
    rend = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend.get(), "its picture");
    if (engine::SpriteRenderer* r = rend.get()) IngName = r->sprite;
    // The picture names grow from the sprite set at creation, so the item must be created with its
    // raw picture: "x" gives "x2" for cooked and "x3" for burnt.
    rawImg = IngName;
    cookedImg = IngName + "2";
    overCookedImg = IngName + "3";
    show(rawImg);
    // The upgrade level is read once here, so a level bought later does not change an item already
    // on the grill.
    const engine::PrefStore& store = world().prefs();
    cookingTime = isVeg ? grill::vegCookingTime(keys::read(store, keys::MangalVLevel))
                        : grill::meatCookingTime(keys::read(store, keys::MangalMLevel));
}

void destroyMet::show(const std::string& look) {
    if (engine::SpriteRenderer* r = rend.get(); r && r->sprite != look) r->sprite = look;
}

void destroyMet::update() {
    objectName = MashawiPlates::objectName;
    const bool clockRuns = !cookingTimer && !objectInHand;
    if (clockRuns) cookingTime -= world().deltaTime();
    engine::SpriteRenderer* r = rend.get();
    // Burning is tested first, because a burnt time also lies under the cooked threshold. It sets
    // `cooked` as well, so a long frame that skips the cooked stage still leaves an item that can
    // be dragged.
    if (cookingTime <= grill::kBurnsAt) {
        cooked = overCooked = cookingTimer = true;
        show(overCookedImg);
        if (object().tag != kBurnedTag) object().tag = kBurnedTag;
        if (r) r->color = engine::Color::white();
        if (!audioPlayed) {
            if (engine::AudioSource* a = burnedAudio.get()) a->play();
            audioPlayed = true;
        }
    } else if (cookingTime <= grill::kCookedAhead) {
        cooked = true;
        show(cookedImg);
        // The blink needs a running clock; otherwise it would paint over the white set at pick-up
        // while the item is in hand.
        if (clockRuns && r) r->color = blend(kRed, engine::Color::white(), pingPong(world().time().time));
    }
}

void destroyMet::lateUpdate() { toDestroy = false; }

void destroyMet::onPointerDown() {
    if (!cooked || overCooked) return;
    toDestroy = false;
    mousePosition = world().pointerPosition();
    objectInHand = true;
    // The bonus moves the item away from burning: 0.5 becomes 1.5. `cooked` is not taken back, so
    // the item can still be served even if the time rises above the cooked threshold again.
    cookingTime += kPickUpBonus;
    if (engine::SpriteRenderer* r = rend.get()) r->color = engine::Color::white();
}

void destroyMet::onPointerDrag() {
    // A burnt item also counts as cooked here, so it follows the pointer although onPointerDown()
    // turned it down. That is how it reaches the trash.
    if (!cooked) return;
    mousePosition = world().pointerPosition();
    object().setPosition({mousePosition.x, mousePosition.y + kHeldLift});
}

void destroyMet::onPointerUp() {
    objectInHand = false;
    if (!putOnPlate()) goBack();
}

// Let go on a plate that cannot take it (burnt, one of its kind already there, a cup): the
// player sees the refusal. A burned item is no grill item to the plates (its tag has changed),
// so the plate it touched last is its own to know.
bool destroyMet::putOnPlate() {
    // Shows the cross at the plate and returns false, so that onPointerUp() sends the item back.
    const auto refuse = [this](Vec2 at) {
        if (auto* refused = core::RefusedDrop::of(world())) refused->showAt(at);
        return false;
    };
    if (overCooked) {
        // The plate touched last may be far away by now or gone, so its reference and its distance
        // are both checked before a refusal is shown.
        const engine::SceneObject* touched = lastPlate_.get();
        return touched && reaches(object().position(), touched->position()) ? refuse(touched->position()) : false;
    }
    const engine::SceneObject* plate = world().find(objectName);
    const auto* content = plate ? plate->getComponent<MashawiPlates>() : nullptr;
    if (!content) return false;
    const Vec2 at = plate->position();
    // Written before the reach test, so it holds the content of the named plate even when the item
    // was let go too far away.
    ProductIDNumber = content->ProductID;
    if (!reaches(object().position(), at)) return false;
    if (!grill::withItem(ProductIDNumber, ingType)) return refuse(at);
    toDestroy = true;
    world().destroy(object());
    freePlace();
    return true;
}

bool destroyMet::reaches(Vec2 item, Vec2 plate) {
    return core::kToppingReach.holds(item, plate);
}

void destroyMet::goBack() { object().setPosition(initialPosition); }

void destroyMet::onCollisionBegin(const engine::Collision& c) {
    if (c.other && c.other->getComponent<MashawiPlates>()) lastPlate_ = c.other->ref();
    // An item already destroyed, for instance by a drop on a plate, must not free its grill place
    // a second time.
    if (c.otherTag != tag::kTrash || object().isDestroyed()) return;
    world().destroy(object());
    freePlace();
}

// A vegetable with place 2 looks up "V2". The object may carry any of the four place types, so
// each is tried, and those it lacks are skipped. If no object has the name, nothing is freed.
void destroyMet::freePlace() {
    engine::SceneObject* o = world().find(placeName());
    if (!o) return;
    freeIfThere<MangalAva1>(*o);
    freeIfThere<MangalAva2>(*o);
    freeIfThere<MangalAva3>(*o);
    freeIfThere<MangalAva4>(*o);
}

void destroyMet::describe(engine::FieldVisitor& v) {
    v.field("isVeg", isVeg);
    v.field("place", place);
    v.field("cookingTime", cookingTime);
    v.field("cooked", cooked);
    v.field("overCooked", overCooked);
    v.field("cookingTimer", cookingTimer);
    v.field("audioPlayed", audioPlayed);
    v.field("rend", rend);
    v.field("IngName", IngName);
    v.field("rawImg", rawImg);
    v.field("cookedImg", cookedImg);
    v.field("overCookedImg", overCookedImg);
    v.field("burnedAudio", burnedAudio);
    v.field("ingType", ingType);
    v.field("initialPosition", initialPosition);
    v.field("mousePosition", mousePosition);
    v.field("objectInHand", objectInHand);
}
