/*
 * Checks the exact text that numbers are formatted to and where the English prefix goes in a
 * sprite path.
 */
#include <gtest/gtest.h>

#include "engine/Format.h"
#include "engine/Resources.h"

TEST(NumberFormat, FloatsKeepSevenSignificantDigitsWithoutTrailingZeros) {
    // Negative zero loses its sign. 0.1f widened to double is about 0.100000001, which seven
    // significant digits bring back to "0.1"; 100/3 gives 33.33333.
    const std::pair<double, const char*> cases[] = {
        {70.0, "70"},          {52.5, "52.5"},   {105.0, "105"},      {12.5, "12.5"},
        {0.0, "0"},            {-0.0, "0"},      {-3.25, "-3.25"},    {0.1f, "0.1"},
        {1234567.0, "1234567"}, {2.0 / 3.0, "0.6666667"}, {100.0f / 3.0f, "33.33333"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(engine::formatFloat(value), text) << value;
    EXPECT_EQ(engine::formatInt(-42), "-42");
    EXPECT_EQ(engine::formatInt(2147483647), "2147483647");
}

TEST(SpritePaths, EnglishVariantPutsEnBeforeTheLastElement) {
    EXPECT_EQ(engine::englishVariant("GUI/PauseMenu"), "GUI/EnPauseMenu");
    EXPECT_EQ(engine::englishVariant("a/b/Goal"), "a/b/EnGoal");
    EXPECT_EQ(engine::englishVariant("Goal"), "EnGoal");
}
