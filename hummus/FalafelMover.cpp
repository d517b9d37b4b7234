/*
 * Lets the player drag a falafel portion onto a bread, or sends it back to where it was created.
 * update() copies the name of the target product, and onPointerUp() looks that name up and tests
 * its kind and distance. The static fields are shared by all portions; within this class,
 * toDestroy falls back to false only at a creation or the next pick-up.
 */
#include "hummus/FalafelMover.h"

#include "core/Serving.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/detectCollHummusRest.h"

// The hand-off of a falafel, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{FalafelMover::kTypeName,
                                              {{"objectName", &FalafelMover::objectName},
                                               {"toDestroy", &FalafelMover::toDestroy},
                                               {"ProductIDNumber", &FalafelMover::ProductIDNumber}}};

using engine::Vec2;

namespace {
constexpr float kLift = 1.5f;
constexpr Vec2 kHeldCollider{1.0f, 0.5f};
constexpr Vec2 kRestingCollider{3.7f, 2.8f};
// A portion goes onto a bread let go closer than a spoonful, a little above its middle.
constexpr core::Reach kBreadReach{1.5f, 0.5f, 0.7f};
}  // namespace

bool FalafelMover::takesFalafel(int productId) {
    return productId == 0 || productId == 1 || productId == 16 || productId == 17;
}

void FalafelMover::setColliderSize(Vec2 size) {
    if (auto* c = object().getComponent<engine::BoxCollider>()) c->size = size;
}

void FalafelMover::onCreate() {
    initialPosition = object().position();
    toDestroy = false;
}

void FalafelMover::update() { objectName = detectCollHummusRest::objectName; }

void FalafelMover::onPointerDown() {
    setColliderSize(kHeldCollider);
    toDestroy = false;
}

void FalafelMover::onPointerDrag() {
    mousePosition = world().pointerPosition();
    // The drop is measured from this lifted position and not from the pointer: a pointer at y = 2
    // puts the portion at 3.5.
    object().setPosition({mousePosition.x, mousePosition.y + kLift});
}

void FalafelMover::onPointerUp() {
    // Restored before the drop is tested, so a portion that flies back has its full touch area
    // again.
    setColliderSize(kRestingCollider);
    if (engine::SceneObject* target = world().find(objectName)) {
        const auto* product = target->getComponent<detectCollHummusRest>();
        // A target without a product component gives -1, which takesFalafel() turns down.
        ProductIDNumber = product ? product->ProductID : -1;
        if (product && takesFalafel(ProductIDNumber) && kBreadReach.holds(object().position(), target->position())) {
            toDestroy = true;
            world().destroy(object());
            // Leaves before the reset below, which is meant for every drop that was not accepted.
            return;
        }
    }
    object().setPosition(initialPosition);
}

void FalafelMover::describe(engine::FieldVisitor& v) {
    v.field("mousePosition", mousePosition);
    v.field("initialPosition", initialPosition);
}
