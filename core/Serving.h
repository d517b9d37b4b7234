#pragma once
// Serving, shared by both restaurants' served products (the hummus kitchen's breads, containers
// and cups, the grill's plates and cola cups) and by what is put onto them (spoonfuls, falafel
// portions, grill items): how close a carried thing must be let go to its target, and the
// hand-over of a product to the customer it last touched.
#include <array>
#include <string>

#include "engine/Math.h"

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace core {

// A carried thing let go at `carried` reaches a target at `target` while its x is within `x` of
// the target's and its height over the target within `y` of `lift` (edges included).
struct Reach {
    float x = 0, y = 0, lift = 0;
    constexpr bool holds(engine::Vec2 carried, engine::Vec2 target) const {
        const float dx = carried.x - target.x, dy = carried.y - target.y - lift;
        return (dx < 0 ? -dx : dx) <= x && (dy < 0 ? -dy : dy) <= y;
    }
};

// A topping (a spoonful on a bread or a container, a grill item on a plate) lands on what it is
// let go over within this reach, a little above its middle.
inline constexpr Reach kToppingReach{2.0f, 1.0f, 0.7f};

// Slot k (1 to 3) is open while it does not read its done mark -k. The slot that takes the
// product gets its delivery flag raised and reads -k until the next refresh of the copies, so
// one bubble is never filled twice in one frame. Returns the slot, or 0 when none matches.
inline int handOverToSlot(int product, const std::array<int*, 3>& slots, const std::array<bool*, 3>& flags) {
    for (int k = 1; k <= 3; ++k) {
        int& slot = *slots[k - 1];
        if (slot == -k || slot != product) continue;
        *flags[k - 1] = true;
        slot = -k;
        return k;
    }
    return 0;
}

// A served product's copies of its delivery target: the customer a product last touched, that
// customer's three order slots, and the delivery flags the customers read in their update.
struct OrderCopies {
    const std::string& customer;
    std::array<int*, 3> slots;
    std::array<bool*, 3> flags;
};

enum class Served { NoCustomer, OutOfReach, Refused, Taken };

// A product let go: handed to the delivery target when it is within `reach` of it and one of
// its open slots asks for `productId` (the product is then destroyed); let go within reach of a
// customer who wants none of it, the refusal's cross shows over that customer. The caller puts
// back (or throws away) what was not taken.
Served serveProduct(engine::World& world, engine::SceneObject& product, int productId, const Reach& reach,
                    const OrderCopies& order);

}  // namespace core
