// Experience and the player level: the level table at its edges, one level a frame, the
// experience beyond the threshold dropped, and the gift the level driver pays once.
#include <gtest/gtest.h>

#include <climits>

#include "results/CheckMoney.h"
#include "results/ExpCollected.h"
#include "results/LevelUpNotice.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/CashPile.h"

using fktest::ResultsTest;

namespace {

class PlayerLevel : public ResultsTest {
protected:
    void player(float level, float xp) {
        prefs.setFloat("UserLevel", level);
        prefs.setFloat("XPPoints", xp);
    }
    // The watcher on its own, without the HUD label that repairs a level of 0 to 1.
    void watcher() {
        scene([](engine::World& w) {
            engine::SceneObject& bar = w.createObject("ExpCollected");
            bar.addComponent<ExpCollected>()->ExpBar = w.createObject("ExpBarFill", &bar).addComponent<engine::Image>();
        });
    }
};

TEST_F(PlayerLevel, ANewPlayerNeedsFiftyFromTheFirstFrame) {
    buildHud();
    frames(1);
    EXPECT_FLOAT_EQ(prefs.getFloat("PointsToLevelUp"), 50.0f);
    EXPECT_FLOAT_EQ(ExpCollected::ExpLvl, 1.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 1.0f) << "repaired by the level label";
}

TEST_F(PlayerLevel, TheLevelTableAtItsEdges) {
    struct Case {
        float level, xp;
        float needs;  // "PointsToLevelUp" after the frame
        float newLevel;
        int gold, diamonds;  // 0, 0: no level-up
    };
    const Case cases[] = {
        {0, 49, 50, 0, 0, 0},           {0, 50, 50, 2, 0, 0},  // a new player: no gift
        {2.5f, 60, 50, 2, 0, 0},        {1, 49, 50, 1, 0, 0},           {1, 50, 50, 2, 100, 3},         {2, 100, 100, 3, 150, 3},
        {9, 1000, 1000, 10, 450, 3},    {10, 1150, 1150, 11, 500, 5},   {16, 2399, 2400, 16, 0, 0},
        {29, 9400, 9400, 30, 1250, 5},  {30, 9999, 10000, 30, 0, 0},    {30, 10000, 10000, 31, 1500, 7},
        {57, 12000, 10000, 58, 1500, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " xp " << c.xp);
        player(c.level, c.xp);
        watcher();
        frames(1);
        EXPECT_FLOAT_EQ(prefs.getFloat("PointsToLevelUp"), c.needs);
        EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), c.newLevel);
        const bool up = c.newLevel != c.level;
        EXPECT_EQ(ExpCollected::LvlUpgraded, c.gold > 0);
        EXPECT_EQ(ExpCollected::moneyGift, c.gold);
        EXPECT_EQ(ExpCollected::diamondsGift, c.diamonds);
        EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), up ? 0.0f : c.xp);
    }
}

TEST_F(PlayerLevel, AFivePointPileAtFortyNineLevelsUpOnTheNextFrame) {
    player(1, 49);
    buildHud();
    frames(1);
    auto* pile = fktest::addCashPile(world.createObject("Pile"));
    pile->totalExp = 5;
    frames(1);
    pile->onPointerUp();  // a tap: the pointer rests on the pile
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 54.0f);
    frames(1);
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 0.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 2.0f);
    EXPECT_TRUE(ExpCollected::LvlUpgraded);
    EXPECT_EQ(ExpCollected::moneyGift, 100);
    EXPECT_EQ(ExpCollected::diamondsGift, 3);
    // It shows at once, in the level, with its cue; once.
    frames(1);
    auto& notice = *obj("LevelUpNotice").getComponent<LevelUpNotice>();
    EXPECT_EQ(notice.shows, 1);
    EXPECT_TRUE(obj("LevelUpNotice").child(0)->activeSelf());
    EXPECT_EQ(plays("LevelUpSound"), 1);
    seconds(LevelUpNotice::kSeconds + 0.1f);
    EXPECT_FALSE(obj("LevelUpNotice").child(0)->activeSelf());
    EXPECT_EQ(notice.shows, 1);
}

TEST_F(PlayerLevel, OneLevelAFrameAndTheExperienceBeyondItIsDropped) {
    player(1, 500);  // enough for levels 1, 2 and 3
    buildHud();
    frames(1);
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 2.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 0.0f);
    frames(5);
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 2.0f);
    EXPECT_FLOAT_EQ(prefs.getFloat("PointsToLevelUp"), 100.0f);
}

TEST_F(PlayerLevel, TheExperienceBarShowsTheShareOfTheThreshold) {
    player(2, 25);
    buildHud();
    frames(1);
    EXPECT_FLOAT_EQ(obj("ExpBarFill").getComponent<engine::Image>()->fillAmount, 0.25f);
}

// The level driver pays the gift at the end of the level, once, and only the latest one.
using LevelUpGift = PlayerLevel;

TEST_F(LevelUpGift, TheDriverPaysTheGiftOnceHoweverLongTheEndRepeats) {
    prefs.setInt("TotalGameMoney", 1000);
    prefs.setInt("TotalDiamonds", 4);
    player(1, 50);
    loadLevel(design(100.0f, 1.0f));
    seconds(8.0f);  // the end step repeats every frame, also once the game is stopped
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 1100);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 7);
    EXPECT_FALSE(ExpCollected::LvlUpgraded);
    EXPECT_TRUE(active("LevelUpPanel"));
    EXPECT_EQ(text("MoneyLvlUp"), "100");
    EXPECT_EQ(text("DiamondsLvlUp"), "3");
}

TEST_F(LevelUpGift, ASecondLevelUpReplacesTheFirstGift) {
    player(1, 50);
    loadLevel(design(100.0f, 30.0f, 1));
    frames(1);
    ASSERT_EQ(ExpCollected::moneyGift, 100);
    prefs.setFloat("XPPoints", 100.0f);
    frames(1);
    EXPECT_EQ(ExpCollected::moneyGift, 150);
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 3.0f);
    seconds(31.0f);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 150);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 3);
}

TEST_F(LevelUpGift, AGiftToARichPlayerStopsAtTheLargestBalance) {
    prefs.setInt("TotalGameMoney", INT_MAX - 40);
    prefs.setInt("TotalDiamonds", INT_MAX);
    player(1, 50);
    loadLevel(design(100.0f, 1.0f));
    seconds(3.0f);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), INT_MAX);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), INT_MAX);
}

}  // namespace
