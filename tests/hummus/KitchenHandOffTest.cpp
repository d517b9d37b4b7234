// The delivery hand-off needs the customers' updates before the products': a product clears the
// delivery flags at the start of its update, the customer credits them in its own.
#include <gtest/gtest.h>

#include "hummus/ProductIDs.h"
#include "tests/hummus/KitchenFixture.h"

namespace {

class KitchenHandOff : public fktest::KitchenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(KitchenHandOff, TheCustomerCreditsTheProductOnlyWhenItUpdatesFirst) {
    const bool reversed = GetParam();
    level({customer(0, 1, -3)});
    if (reversed) world.setExecutionOrder("CustomerHummusRest", 100);
    untilSeated();
    tap("AllBread");
    const engine::Vec2 seat = at("Customer1");
    carry(at("Track1 (1)"), seat, seat + engine::Vec2{0, 0.7f}, 1.0f);
    frames(2);
    EXPECT_FALSE(exists("Track1 (1)")) << "the drop destroys the product either way";
    const int bubble1 = obj("Customer1").child(0)->getComponent<ProductIDs>()->ProductID;
    const int paid = comp<CustomerHummusRest>("Customer1").totalPrice;
    if (!reversed) {
        EXPECT_EQ(bubble1, -1);
        EXPECT_GT(paid, 0);
    } else {
        // With the products first the flag is gone before the customer looks: the bread is lost.
        EXPECT_EQ(bubble1, 0);
        EXPECT_EQ(paid, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Order, KitchenHandOff, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ProductsFirst" : "CustomersFirst"; });

}  // namespace
