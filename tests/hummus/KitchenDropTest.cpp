// Drops: products onto customers, spoons and falafel portions onto products, the trash.
#include <gtest/gtest.h>

#include "core/LevelLayers.h"
#include "core/RefusedDrop.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "hummus/ProductIDs.h"
#include "tests/hummus/KitchenFixture.h"

using engine::Vec2;

namespace {

constexpr float kProductLift = 1.0f;
constexpr float kCarriedLift = 1.5f;  // spoons, portions and tea cups ride higher

class KitchenDrops : public fktest::KitchenTest {
protected:
    int bubble(int k, const char* customer = "Customer1") {
        return obj(customer).child(k - 1)->getComponent<ProductIDs>()->ProductID;
    }
    // A level whose first customer orders `order`, sitting at seat 1, and a plain bread on
    // Pita1Place.
    void seatedWithBread(std::array<int, 3> order) {
        level({customer(order[0], order[1], order[2])});
        untilSeated();
        tap("AllBread");
    }
};

TEST_F(KitchenDrops, TheFirstOpenMatchingSlotTakesTheProductAndAServedBubbleTakesNoMore) {
    // Bubbles 2 and 3 both ask for a plain bread: bubble 2 takes the first one.
    seatedWithBread({1, 0, 0});
    carry(at("Track1 (1)"), at("Customer1"), at("Customer1") + Vec2{0, 0.7f}, kProductLift);
    frames(1);
    EXPECT_EQ(bubble(1), 1);
    EXPECT_EQ(bubble(2), -2);
    EXPECT_EQ(bubble(3), 0);
    // A sparkle where the served bubble was; the customer is not yet fully served.
    engine::SceneObject& customer = obj("Customer1");
    engine::SceneObject* sparkle = customer.child(6);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_FALSE(sparkle->getComponent<engine::ParticleSystem>()->particles().empty());
    EXPECT_EQ(sparkle->localPosition(), customer.child(1)->localPosition());
    EXPECT_TRUE(customer.child(5)->getComponent<engine::ParticleSystem>()->particles().empty()) << "no hearts yet";
    tap("AllBread");
    carry(at("Track1 (2)"), at("Customer1"), at("Customer1") + Vec2{0, 0.7f}, kProductLift);
    frames(1);
    EXPECT_EQ(bubble(3), -3);
    EXPECT_EQ(sparkle->localPosition(), customer.child(2)->localPosition());

    // A third plain bread finds no open bubble: the touch refreshes the order, which now reads
    // -2 and -3 there.
    tap("AllBread");
    const Vec2 home = at("Track1 (3)");
    carry(home, at("Customer1"), at("Customer1") + Vec2{0, 0.7f}, kProductLift);
    frames(1);
    ASSERT_TRUE(exists("Track1 (3)"));
    EXPECT_EQ(at("Track1 (3)"), home);
    EXPECT_EQ(bubble(1), 1);
}

TEST_F(KitchenDrops, AProductLetGoAwayFromEveryCustomerFliesBack) {
    seatedWithBread({5, -2, -3});
    auto& refused = comp<core::RefusedDrop>(std::string(core::RefusedDrop::kObjectName));
    const Vec2 home = at("Track1 (1)");
    drag(home, {0, -1});
    EXPECT_EQ(at("Track1 (1)"), home);
    EXPECT_EQ(refused.shows, 0) << "put back on the counter: nothing was refused";
    // Nor does a wrong product go to the customer it touched: the customer glows as its target
    // while it is held there, and lets it go with a cross and a sound.
    press(home);
    moveTo(at("Customer1") + Vec2{0, 0.7f - kProductLift});
    frames(2);
    engine::SceneObject* glow = obj("Customer1").child(4);
    ASSERT_NE(glow, nullptr);
    EXPECT_TRUE(glow->activeInHierarchy());
    // Carried, the bread passes over the HUD along the counter; let go, it is back beneath it.
    const auto* bread = obj("Track1 (1)").getComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(bread->drawWithUi);
    EXPECT_EQ(obj("Track1 (1)").order, core::layers::kHeldProduct);
    release();
    frames(1);
    EXPECT_EQ(at("Track1 (1)"), home);
    EXPECT_FALSE(bread->drawWithUi);
    EXPECT_EQ(obj("Track1 (1)").order, core::layers::kRestingProduct);
    EXPECT_EQ(bubble(1), 5);
    EXPECT_EQ(refused.shows, 1);
    ASSERT_TRUE(refused.sound.get());
    EXPECT_EQ(refused.sound->playCount(), 1);
    EXPECT_NEAR(at(std::string(core::RefusedDrop::kObjectName)).x, at("Customer1").x, 0.35f);
    frames(3);
    EXPECT_FALSE(glow->activeInHierarchy()) << "the glow goes with the product";
    frames(60);
    EXPECT_FALSE(obj(std::string(core::RefusedDrop::kObjectName)).getComponent<engine::SpriteRenderer>()->enabled);
}

TEST_F(KitchenDrops, TheTrashTakesAProductAtOnceEvenMidDragAndItsPlaceIsFreedForTheNext) {
    kitchen();
    frames(1);
    tap("AllBread");
    press(at("Track1 (1)"));
    moveTo(at("Trash") - Vec2{0, kProductLift});
    EXPECT_FALSE(exists("Track1 (1)")) << "gone while still held";
    release();
    frames(2);
    EXPECT_TRUE(comp<placeAvailability>("Pita1Place").isAva);
    tap("AllBread");
    EXPECT_EQ(at("Track1 (2)"), at("Pita1Place"));
}

TEST_F(KitchenDrops, FalafelGoesOnlyOntoPlainAndHummusBreadsWithinReach) {
    struct Case {
        int product;
        Vec2 offset;  // where the portion is let go, from the product
        bool lands;
    };
    const Case cases[] = {
        {0, {0, 0.7f}, true},     {1, {0, 0.7f}, true},    {16, {0, 0.7f}, true},
        {17, {0, 0.7f}, true},    {9, {0, 0.7f}, false},   {3, {0, 0.7f}, false},
        {2, {0, 0.7f}, false},    {25, {0, 0.7f}, false},  {0, {1.4f, 0.7f}, true},
        {0, {-1.6f, 0.7f}, false}, {0, {0, 1.15f}, true},  {0, {0, 1.3f}, false},
        {0, {0, 0.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("product " + std::to_string(c.product) + " offset " + std::to_string(c.offset.x) +
                     "," + std::to_string(c.offset.y));
        freshStart();
        kitchen();
        frames(1);
        tap("AllBread");
        auto& bread = comp<detectCollHummusRest>("Track1 (1)");
        bread.ProductID = c.product;
        tap("FalafelFryer");
        seconds(10.1f);
        const Vec2 home = at("FalafelPortion(Clone)");
        const Vec2 p = at("Track1 (1)");
        carry(home, p, p + c.offset, kCarriedLift);
        frames(1);
        EXPECT_EQ(!exists("FalafelPortion(Clone)"), c.lands);
        if (!c.lands) EXPECT_EQ(at("FalafelPortion(Clone)"), home) << "a refused portion flies back";
        EXPECT_NE(bread.ProductID == c.product, c.lands);
    }
}

}  // namespace
