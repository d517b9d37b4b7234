// The recipe table of the served products, and toppings landing through the real gestures
// whatever order the bowls, portions and products update in.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "hummus/Recipes.h"
#include "tests/hummus/KitchenFixture.h"

using engine::Vec2;
using hummus::applyTopping;

namespace {

// (kind, before) -> (after, picture): the whole table; every other pair changes nothing.
const std::map<std::pair<int, int>, std::pair<int, int>> kTable = {
    {{1, 0}, {1, 0}},   {{1, 2}, {4, 3}},   {{1, 9}, {12, 0}},  {{1, 16}, {17, 0}}, {{1, 18}, {20, 3}},
    {{2, 0}, {3, 1}},   {{2, 9}, {10, 1}},  {{2, 16}, {19, 1}},
    {{3, 0}, {2, 2}},   {{3, 1}, {4, 3}},   {{3, 16}, {18, 2}}, {{3, 17}, {20, 3}},
    {{4, 4}, {7, 4}},   {{4, 20}, {23, 4}},
    {{5, 4}, {5, 5}},   {{5, 20}, {21, 5}},
    {{6, 5}, {6, 6}},   {{6, 7}, {8, 7}},   {{6, 21}, {22, 6}}, {{6, 23}, {24, 7}},
    {{7, 10}, {11, 2}},
    {{8, 12}, {14, 3}}, {{8, 13}, {15, 4}},
    {{9, 12}, {13, 5}}, {{9, 14}, {15, 4}},
};

TEST(KitchenRecipe, EveryTransitionAndEveryUnchangedPair) {
    for (int kind = 0; kind <= 10; ++kind)
        for (int before = -5; before <= 26; ++before) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", product " + std::to_string(before));
            const auto got = applyTopping(kind, before);
            const auto want = kTable.find({kind, before});
            if (want == kTable.end()) {
                EXPECT_FALSE(got.has_value());
                continue;
            }
            ASSERT_TRUE(got.has_value());
            EXPECT_EQ(got->productId, want->second.first);
            EXPECT_EQ(got->pictureIndex, want->second.second);
            // The flags that carry a topping stay up for frames: a second helping must not
            // change the product again.
            EXPECT_FALSE(applyTopping(kind, got->productId).has_value());
        }
}

TEST(KitchenRecipe, TagsNameTheIngredientKinds) {
    const std::pair<const char*, int> tags[] = {{"Hummus", 1}, {"Fool", 2}, {"Falafel", 3},
                                                {"tSalad", 4}, {"rSalad", 5}, {"hSauce", 6},
                                                {"Sour", 7},   {"Mint", 8},   {"Chickpea", 9},
                                                {"BG", 0},     {"Trash", 0},  {"hummus", 0}};
    for (auto [tag, kind] : tags) EXPECT_EQ(hummus::moverKindOfTag(tag), kind) << tag;
}

// Toppings through the gestures, with the products updating after (default) or before the
// bowls and portions.
class KitchenToppings : public fktest::KitchenTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        KitchenTest::SetUp();
        prefs.setInt("HummusRestLevelLastUnlocked", 20);
        kitchen();
        const int productOrder = GetParam() ? -50 : 50;
        world.setExecutionOrder("detectCollHummusRest", productOrder);
        frames(2);
    }
    // Releases a carried item so that it ends `lift` above where it is dropped.
    void spoonOnto(std::string_view bowl, Vec2 target) {
        drag(at(bowl), target + Vec2{0, 0.7f - 1.5f});
    }
};

TEST_P(KitchenToppings, SpoonAndFalafelToppingsLandAndStaySetUntilTheNextPickUp) {
    tap("AllBread");
    ASSERT_TRUE(exists("Track1 (1)"));
    auto& bread = comp<detectCollHummusRest>("Track1 (1)");
    const Vec2 p = at("Track1 (1)");

    spoonOnto("Hummus", p);
    frames(1);
    EXPECT_EQ(bread.ProductID, 1);
    EXPECT_EQ(bread.rend->sprite, "Hummus/Product1");
    EXPECT_TRUE(hummusBowl::toDestroy) << "the flag stays up until the next spoon is taken";
    EXPECT_FALSE(exists("HummusSpoon(Clone)"));

    tap("FalafelFryer");
    seconds(10.1f);
    ASSERT_TRUE(exists("FalafelPortion(Clone)"));
    drag(at("FalafelPortion(Clone)"), p + Vec2{0, 0.7f - 1.5f});
    frames(2);
    EXPECT_EQ(bread.ProductID, 4);
    EXPECT_EQ(bread.rend->sprite, "Hummus/Product4");
    EXPECT_FALSE(exists("FalafelPortion(Clone)"));

    // Hot sauce does not go onto falafel with hummus: nothing changes, the spoon goes.
    spoonOnto("HotSauce", p);
    frames(3);
    EXPECT_EQ(bread.ProductID, 4);
    EXPECT_FALSE(exists("HotSauceSpoon(Clone)"));
    EXPECT_EQ(comp<hummusBowl>("HotSauce").withSpoon, comp<engine::SpriteRenderer>("HotSauce").sprite)
        << "a side bowl shows its spoon again";

    spoonOnto("RegularSalad", p);
    spoonOnto("HotSauce", p);
    frames(2);
    EXPECT_EQ(bread.ProductID, 6);
    EXPECT_EQ(bread.rend->sprite, "Hummus/Product6");
}

INSTANTIATE_TEST_SUITE_P(UpdateOrder, KitchenToppings, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ProductsFirst" : "ProductsLast"; });

}  // namespace
