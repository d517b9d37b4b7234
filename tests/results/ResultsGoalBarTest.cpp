// The results' goal bar: how far the next star was, in coins the bar itself would have counted,
// and the bar filling to the money with its star marks.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ArabicShaper.h"
#include "results/MoneyCollected.h"
#include "results/ResultsGoalBar.h"
#include "tests/results/ResultsFixture.h"

using fktest::ResultsTest;

namespace {

// Checks that the line and the bar on the results screen agree with the shares of the goal that
// win stars. The caption and the count of missing coins are static functions, so the first two
// tests call them without a scene. Missing coins are rounded up to whole ones: 93 of 150 needs 105
// for the first star, so 12, and 104.5 still needs 1. The last test plays a level to its end and
// follows the bar as it fills.
TEST(ResultsGoalLine, SaysHowFarTheNextStarWas) {
    struct Case {
        float money, goal;
        int stars;
        const char* language;
        std::string expected;
    } cases[] = {
        {93.0f, 150.0f, 0, "English", "12 coins short of a star"},
        {104.5f, 150.0f, 0, "English", "1 coin short of a star"},
        {0.0f, 45.0f, 0, "English", "32 coins short of a star"},
        {70.0f, 100.0f, 1, "English", "15 coins short of the second star"},
        {99.5f, 100.0f, 2, "English", "1 coin short of the third star"},
        {100.0f, 100.0f, 3, "English", "Goal reached: all three stars!"},
        {10.0f, 20.0f, 0, "Arabic", engine::shapeArabic("ينقصك 4 من الذهب للنجمة الأولى")},
        {10.0f, 20.0f, 0, "", engine::shapeArabic("ينقصك 4 من الذهب للنجمة الأولى")},
        {130.0f, 130.0f, 3, "Arabic", engine::shapeArabic("بلغت الهدف: ثلاث نجوم!")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResultsGoalBar::captionFor(c.money, c.goal, c.stars, c.language), c.expected)
            << c.money << " of " << c.goal;
}

TEST(ResultsGoalLine, TheCoinsShortAreExactlyWhatTheBarNeeds) {
    // Whatever the goal, the coins said to be missing win the star on the level's own bar, and
    // one coin fewer would not have.
    const auto wins = [](float money, float goal, int star) {
        // Money beyond the goal counts as a full bar, and the third star needs the whole goal.
        return std::clamp(money / goal, 0.0f, 1.0f) >= MoneyCollected::kStarShares[star];
    };
    for (int goal = 1; goal <= 400; ++goal) {
        // The last three amounts fall just under the star shares: for a goal of 100, about 69, 84
        // and 99.
        for (float money : {0.0f, 0.5f, 7.0f, goal * 0.69f, goal * 0.84f, goal * 0.99f}) {
            for (int star = 0; star < 3; ++star) {
                const float g = static_cast<float>(goal);
                const int coins = ResultsGoalBar::coinsShort(money, g, star);
                if (wins(money, g, star)) {
                    EXPECT_EQ(coins, 0);
                    // For a star already won, one coin fewer may still win it: 7 of a goal of 1
                    // does so with 6. The check below would then fail wrongly.
                    continue;
                }
                EXPECT_TRUE(wins(money + coins, g, star)) << money << " of " << goal << ", star " << star;
                EXPECT_FALSE(wins(money + coins - 1, g, star)) << money << " of " << goal << ", star " << star;
            }
        }
    }
}

using ResultsBar = ResultsTest;

TEST_F(ResultsBar, FillsToTheMoneyAndMarksTheStarsWon) {
    // An empty language gives the Arabic line, so the English text expected below needs this.
    prefs.setString("Language", "English");
    loadLevel(design(100.0f));
    // Set before the first frame, because a level without customers ends in that frame.
    MoneyCollected::Money = 80.0f;
    frames(1);
    auto* bar = obj("ResultsGoalBar").getComponent<ResultsGoalBar>();
    EXPECT_EQ(text("ResultsGoalLine"), "") << "the line waits for the bar";
    seconds(0.6f);
    EXPECT_GT(bar->shownShare(), 0.0f);
    EXPECT_LT(bar->shownShare(), 0.7f) << "still on its way";
    seconds(2.0f);
    // 80 of 100 is past the first star at 70 and 5 short of the second at 85, which gives the
    // marks and the line below.
    EXPECT_FLOAT_EQ(bar->shownShare(), 0.8f);
    EXPECT_FLOAT_EQ(obj("ResultsGoalFill").getComponent<engine::Image>()->fillAmount, 0.8f);
    EXPECT_EQ(sprite(&obj("ResultsGoalMark1")), "GUI/StarFull");
    EXPECT_EQ(sprite(&obj("ResultsGoalMark2")), "GUI/StarEmpty");
    EXPECT_EQ(sprite(&obj("ResultsGoalMark3")), "GUI/StarEmpty");
    EXPECT_EQ(text("ResultsGoalLine"), "5 coins short of the second star");
}

}  // namespace
