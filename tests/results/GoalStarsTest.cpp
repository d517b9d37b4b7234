// The goal bar: stars at 70, 85 and 100 percent of the goal, never taken back, the score the
// level driver records, and the way back to the restaurant's menu.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "hummus/CusomerManager.h"
#include "results/MoneyCollected.h"
#include "tests/results/ResultsFixture.h"

using fktest::ResultsTest;

namespace {

class GoalStars : public ResultsTest {
protected:
    // Counts the stars on the goal bar by their picture. Unlike those on the results screen, they
    // are compared by sprite and not by being active.
    int starsShown() {
        int n = 0;
        for (int i = 1; i <= 3; ++i)
            n += sprite(&obj("GoalStar" + std::to_string(i))) == "GUI/StarFull";
        return n;
    }
};

TEST_F(GoalStars, StarsComeAtTheirSharesOfTheGoal) {
    struct Case {
        float money;
        int stars;
    };
    // Each limit is tested from both sides: 69 and 70, 84.9 and 85, 99 and 100. 120 shows that
    // going past the goal adds nothing.
    const Case cases[] = {{0, 0}, {69, 0}, {70, 1}, {84.9f, 1}, {85, 2}, {99, 2}, {100, 3}, {120, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        // Rebuilt for each case, which sets the money and the score back to 0. Stars are never
        // taken back, so a shared bar would carry them from one case into the next.
        buildHud(100.0f);
        frames(1);
        MoneyCollected::Money = c.money;
        frames(1);
        EXPECT_EQ(MoneyCollected::score, c.stars);
        EXPECT_EQ(starsShown(), c.stars);
        // The fill is the share of the goal, held at 1: 120 of 100 gives 1 and not 1.2.
        EXPECT_FLOAT_EQ(obj("GoalBarFill").getComponent<engine::Image>()->fillAmount,
                        std::min(c.money / 100.0f, 1.0f));
    }
}

TEST_F(GoalStars, OnePileCanWinEveryStarInOneFrameAndStarsAreNeverTakenBack) {
    buildHud(100.0f);
    frames(1);
    // Passes all three limits at once, so the score must go from 0 to 3 within one frame and not
    // one star per frame.
    MoneyCollected::Money = 120.0f;
    frames(1);
    EXPECT_EQ(MoneyCollected::score, 3);
    MoneyCollected::Money = 10.0f;
    frames(3);
    EXPECT_EQ(MoneyCollected::score, 3);
    EXPECT_EQ(starsShown(), 3);
}

TEST_F(GoalStars, AMoneyChangeJinglesOnceAndANewLevelStartsFromNothing) {
    buildHud(100.0f);
    // Fakes the end of a won level. The second buildHud() must clear the score and the money while
    // building, as they are checked before any frame runs.
    MoneyCollected::score = 3;  // left over from a won level
    MoneyCollected::Money = 500.0f;
    buildHud(150.0f);
    EXPECT_EQ(MoneyCollected::score, 0);
    EXPECT_EQ(MoneyCollected::Money, 0.0f);
    EXPECT_EQ(MoneyCollected::LevelGoal, 150.0f);
    frames(2);
    // The fall from 500 to 0 belongs to the new level's start and must stay silent.
    EXPECT_EQ(plays("CoinsSound"), 0);
    MoneyCollected::Money = 13.0f;
    // Three frames but one change of money, so the sound must follow the change and not the
    // amount.
    frames(3);
    EXPECT_EQ(plays("CoinsSound"), 1);
}

TEST_F(GoalStars, TheDriverRecordsTheScoreAsTheLevelsBest) {
    loadLevel(design(100.0f));  // no customers: ends at once
    // 90 of 100 is past 85 but short of 100, so 2 is saved as the best. Any star also opens the
    // next level, stored as 1.
    MoneyCollected::Money = 90.0f;
    frames(3);
    EXPECT_EQ(MoneyCollected::score, 2);
    EXPECT_EQ(prefs.getInt("HummusRestLevel1_score"), 2);
    EXPECT_EQ(prefs.getInt("HummusRestLevel2"), 1);
}

TEST_F(GoalStars, TheMenuButtonGoesBackToItsRestaurantsMenu) {
    struct Case {
        const char* coins;
        int scene;
    };
    // The name of the goal bar's object decides the menu: "Coins" leads to scene 1 and
    // "MashawiCoins" to scene 42.
    const Case cases[] = {{"Coins", 1}, {"MashawiCoins", 42}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        world.registerScene(c.scene, "Menu", [](engine::World& w) { w.createObject("MenuScene"); });
        buildHud(100.0f, c.coins);
        frames(1);
        obj(c.coins).getComponent<MoneyCollected>()->GoToLevels();
        frames(1);
        EXPECT_EQ(world.sceneNumber(), c.scene);
    }
}

TEST_F(GoalStars, AGoalBarOfNoKnownRestaurantStaysAndSaysWhy) {
    buildHud(100.0f, "Goal");
    // Empties the log first, so the count of one line below covers GoToLevels() alone.
    engine::takeRecentLogLines();
    obj("Goal").getComponent<MoneyCollected>()->GoToLevels();
    // A load would be queued for a later frame, so its absence is checked on the queue and not on
    // the current scene.
    EXPECT_FALSE(world.hasPendingLoad());
    const auto lines = engine::takeRecentLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Goal"), std::string::npos);
}

}  // namespace
