// Serving in both restaurants, through their own served products: how close to a customer a
// product must be let go to be taken, the refusal of one the customer did not order, and how
// close a topping must be let go to land on what it tops (a spoonful on a bread, a grill item on
// a plate). The reaches are the game's feel; each restaurant states its own here.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/RefusedDrop.h"
#include "hummus/ProductIDs.h"
#include "tests/grill/GrillFixture.h"
#include "tests/hummus/KitchenFixture.h"
#include "tests/support/RestaurantNames.h"

using engine::Vec2;

namespace {

// The hummus kitchen: a plain bread (product 0) from the bread pile, served to customer 1 of a
// level; hummus spooned onto it makes it 1.
class HummusServing : public fktest::KitchenTest {
public:
    static constexpr const char* kName = "Hummus";

protected:
    static constexpr Vec2 kServeSpot{0, 0.7f};  // a bread is taken a little above the seat
    static constexpr float kHeld = 1.0f;        // a bread rides this far above the finger
    static constexpr float kToppingHeld = 1.5f;
    static constexpr const char* kProduct = "Track1 (1)";
    static constexpr int kCode = 0;

    void seatWithProduct(std::array<int, 3> order) {
        level({customer(order[0], order[1], order[2])});
        untilSeated();
        tap("AllBread");
    }
    int slot(int k) { return obj("Customer1").child(k - 1)->getComponent<ProductIDs>()->ProductID; }
    // A product with nothing on it, and a topping ready to be carried: where it is picked up.
    Vec2 productAndTopping() {
        kitchen();
        frames(1);
        tap("AllBread");
        return at("Hummus");
    }
    int toppedCode() { return comp<detectCollHummusRest>(kProduct).ProductID; }
    static constexpr int kToppedCode = 1;
};

// The grill: an empty plate from the plate pile, made to hold kebab and onions (11), served to
// customer 1; a cooked kebab put on an empty plate makes it 1.
class GrillServing : public fktest::GrillTest {
public:
    static constexpr const char* kName = "Grill";

protected:
    static constexpr Vec2 kServeSpot{0, -2.0f};  // a plate is taken a little below the customer
    static constexpr float kHeld = 1.0f;
    static constexpr float kToppingHeld = 1.5f;
    static constexpr const char* kProduct = "Plate (1)";
    static constexpr int kCode = 11;

    void seatWithProduct(std::array<int, 3> order) {
        grill({{order}});
        untilSeated();
        tap("Plates");
        comp<MashawiPlates>(kProduct).ProductID = kCode;
    }
    int slot(int k) { return bubble(1, k - 1); }
    Vec2 productAndTopping() {
        grill();
        tap("Kebab");
        seconds(12.0f);
        tap("Plates");
        return at("Track1 (1)");
    }
    int toppedCode() { return comp<MashawiPlates>(kProduct).ProductID; }
    static constexpr int kToppedCode = 1;
};

template <class Restaurant>
class Serving : public Restaurant {
protected:
    // Carries what lies at `from` over `via` (so that it touches it) and lets it go where the
    // carried thing stands at `final`, `held` above the finger.
    void carryOver(Vec2 from, Vec2 via, Vec2 final, float held) {
        this->press(from);
        this->moveTo(via - Vec2{0, held});
        this->moveTo(final - Vec2{0, held}, 4);
        this->frames(2);
        this->release();
        this->frames(1);
    }
    int crosses() { return this->template comp<core::RefusedDrop>(core::RefusedDrop::kObjectName).shows; }
};

using Restaurants = testing::Types<HummusServing, GrillServing>;
TYPED_TEST_SUITE(Serving, Restaurants, fktest::RestaurantNames);

// Offsets from where the restaurant's product is taken best: within 3 across and 3 up or down.
TYPED_TEST(Serving, AProductIsTakenWithinReachOfTheCustomerAndOtherwisePutBack) {
    struct Case {
        Vec2 offset;
        bool taken;
    };
    const Case cases[] = {
        {{0, 0}, true},     {{2.9f, 0}, true},  {{-2.9f, 0}, true}, {{3.5f, 0}, false}, {{-3.5f, 0}, false},
        {{0, 2.9f}, true},  {{0, 3.2f}, false}, {{0, -2.9f}, true}, {{0, -3.2f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        TypeParam::freshStart();
        this->seatWithProduct({TypeParam::kCode, -2, -3});
        const Vec2 home = this->at(TypeParam::kProduct);
        const Vec2 seat = this->at("Customer1");
        this->carryOver(home, seat, seat + TypeParam::kServeSpot + c.offset, TypeParam::kHeld);
        EXPECT_EQ(!this->exists(TypeParam::kProduct), c.taken);
        EXPECT_EQ(this->slot(1), c.taken ? -1 : TypeParam::kCode);
        if (!c.taken) EXPECT_EQ(this->at(TypeParam::kProduct), home) << "put back where it was made";
        EXPECT_EQ(this->crosses(), 0);
    }
}

TYPED_TEST(Serving, AProductNoSlotAsksForIsRefusedWithACrossOnlyWithinReach) {
    struct Case {
        const char* what;
        std::array<int, 3> order;
        Vec2 offset;
        int crosses;
    };
    const Case cases[] = {
        {"ordered something else", {TypeParam::kCode + 1, -2, -3}, {0, 0}, 1},
        {"ordered something else, let go out of reach", {TypeParam::kCode + 1, -2, -3}, {3.5f, 0}, 0},
        {"ordered two other things", {TypeParam::kCode + 1, TypeParam::kCode + 2, -3}, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypeParam::freshStart();
        this->seatWithProduct(c.order);
        const Vec2 home = this->at(TypeParam::kProduct);
        const Vec2 seat = this->at("Customer1");
        this->carryOver(home, seat, seat + TypeParam::kServeSpot + c.offset, TypeParam::kHeld);
        ASSERT_TRUE(this->exists(TypeParam::kProduct));
        EXPECT_EQ(this->at(TypeParam::kProduct), home);
        EXPECT_EQ(this->slot(1), c.order[0]);
        EXPECT_EQ(this->crosses(), c.crosses);
        if (c.crosses) EXPECT_NEAR(this->at(core::RefusedDrop::kObjectName).x, seat.x, 0.35f);
    }
}

// Offsets from a little above the middle of what is topped: within 2 across and 1 up or down.
TYPED_TEST(Serving, AToppingLandsOnlyWithinReachOfWhatItTops) {
    struct Case {
        Vec2 offset;
        bool lands;
    };
    const Case cases[] = {
        {{0, 0}, true},     {{1.9f, 0}, true},  {{-1.9f, 0}, true}, {{-2.1f, 0}, false}, {{2.1f, 0}, false},
        {{0, 0.9f}, true},  {{0, 1.1f}, false}, {{0, -0.9f}, true}, {{0, -1.1f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("offset " + std::to_string(c.offset.x) + "," + std::to_string(c.offset.y));
        TypeParam::freshStart();
        const Vec2 topping = this->productAndTopping();
        const Vec2 p = this->at(TypeParam::kProduct);
        this->carryOver(topping, p, p + Vec2{0, 0.7f} + c.offset, TypeParam::kToppingHeld);
        EXPECT_EQ(this->toppedCode(), c.lands ? TypeParam::kToppedCode : 0);
    }
}

}  // namespace
