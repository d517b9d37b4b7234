// The built-in levels that carry a tutorial: the level that first offers what it teaches, and
// a first customer (the one every tutorial watches) who orders the taught dish, so that
// following the hints serves it.
#include <gtest/gtest.h>

#include <string>

#include "engine/Resources.h"
#include "hummus/KitchenUnlocks.h"
#include "scenes/LevelDesign.h"

namespace {

TEST(TutorialLevels, EachTutorialIsWhereItsDishOpensAndTheFirstCustomerOrdersIt) {
    struct Case {
        int level;
        const char* tutorial;
        int dish;
    } cases[] = {
        {1, "HumTut1", 4},      {4, "HumTut2", 25},      {5, "HumTut3", 19},
        {8, "HumTutLev8", 5},   {12, "HumTutLev12", 6},  {18, "HumTutLev18", 12},
    };
    int withTutorial = 0;
    for (int level = 1; level <= levels::kMaxLevel; ++level) {
        levels::LevelDesign d;
        std::string error;
        ASSERT_TRUE(levels::loadLevelDesign(
            engine::assetFile(levels::builtInDesignFile("HummusRestLevel", level)), d, error))
            << error;
        if (!d.tutorial.empty()) ++withTutorial;
    }
    EXPECT_EQ(withTutorial, 6);
    for (const Case& c : cases) {
        levels::LevelDesign d;
        std::string error;
        ASSERT_TRUE(levels::loadLevelDesign(
            engine::assetFile(levels::builtInDesignFile("HummusRestLevel", c.level)), d, error));
        EXPECT_EQ(d.tutorial, c.tutorial) << c.level;
        ASSERT_FALSE(d.customers.empty());
        EXPECT_EQ(d.customers[0].order[0], c.dish) << c.tutorial;
        EXPECT_LE(kitchen::firstLevelOffering(c.dish), c.level) << c.tutorial;
    }
}

}  // namespace
