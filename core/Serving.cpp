/*
 * Settles a dropped product in a fixed order, customer, reach, then slots, so a drop out of reach
 * leaves the slots untouched and shows no cross.
 */
#include "core/Serving.h"

#include "core/RefusedDrop.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace core {

namespace {
// The refusal's cross shows over the customer's face.
constexpr float kRefusedCrossLift = 0.6f;
}  // namespace

Served serveProduct(engine::World& world, engine::SceneObject& product, int productId, const Reach& reach,
                    const OrderCopies& order) {
    const engine::SceneObject* customer = world.find(order.customer);
    if (!customer) return Served::NoCustomer;
    const engine::Vec2 c = customer->position();
    if (!reach.holds(product.position(), c)) return Served::OutOfReach;
    // Success has already raised the flag and marked the slot (slot 2 would now read -2), so the
    // product must go.
    if (!handOverToSlot(productId, order.slots, order.flags)) {
        if (auto* refused = RefusedDrop::of(world)) refused->showAt({c.x, c.y + kRefusedCrossLift});
        return Served::Refused;
    }
    world.destroy(product);
    return Served::Taken;
}

}  // namespace core
