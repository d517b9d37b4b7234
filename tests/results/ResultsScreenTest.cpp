// The results screen's numbers and the HUD counters: what each shows, in which format, and the
// one credit of the day's earnings to the saved gold.
#include <gtest/gtest.h>

#include <climits>

#include "grill/MashawiCustomerManager.h"
#include "hummus/CusomerManager.h"
#include "results/CheckMoney.h"
#include "core/Credit.h"
#include "results/ExpCollected.h"
#include "results/FinishScreenTotalMoney.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/CashPile.h"

using fktest::ResultsTest;

namespace {

using ResultsScreen = ResultsTest;

// What the customers leave in the day's totals as they pay.
void customersPaid(int income, int tips) {
    // Overwrites the totals instead of adding to them, so a second call replaces the first. They
    // are statics shared by every scene, and building the HUD zeroes them: call this after the
    // build or the load.
    finisScreenNumbers::todayIncome = income;
    finisScreenNumbers::todayTips = tips;
    finisScreenNumbers::todayTotalIncome = income + tips;
}

TEST_F(ResultsScreen, ShowsTheDayAsItWasWhenTheLevelEnded) {
    prefs.setInt("TotalGameMoney", 500);
    buildHud();
    frames(1);
    customersPaid(120, 15);
    finisScreenNumbers::HappyCustomer = 4;
    finisScreenNumbers::SadCustomers = 2;
    showResults();
    customersPaid(999, 999);  // later changes do not reach the shown screen
    frames(2);
    // The numbers count up from nothing, and the balance from the gold the player had.
    EXPECT_EQ(text("finishIncome"), "0");
    EXPECT_EQ(text("FinishScreenTotalMoney"), "500");
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 635) << "saved at once";
    seconds(2.6f);
    const int flying = std::stoi(text("FinishScreenTotalMoney"));
    EXPECT_GT(flying, 500);
    EXPECT_LT(flying, 635);
    countedUp();
    EXPECT_EQ(text("finishIncome"), "120");
    EXPECT_EQ(text("finishTips"), "15");
    EXPECT_EQ(text("finishTotalIncome"), "135");
    EXPECT_EQ(text("HappyCustomers"), "4");
    EXPECT_EQ(text("SadCustomers"), "2");
    EXPECT_EQ(text("FinishScreenTotalMoney"), "635");
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 635);
}

TEST_F(ResultsScreen, ReadsInThePlayersDirection) {
    // The first star won, the numbers' side (a row's end), the first button.
    forEachReadingDirection([&](bool fromTheRight) {
        buildHud();
        frames(1);
        const auto x = [&](std::string_view name) { return obj(name).position().x; };
        // Comparing two truth values checks both directions at once: read from the left, star 1
        // lies left of star 3; read from the right, the order is mirrored.
        EXPECT_EQ(x("FinishStar3") < x("FinishStar1"), fromTheRight);
        EXPECT_EQ(x("finishIncome") < x("FinishScreen"), fromTheRight);
        EXPECT_EQ(x("FinishRetryButton") < x("FinishMenuButton"), fromTheRight);
    });
}

TEST_F(ResultsScreen, TheDaysTotalsStartAtZeroWithTheLevel) {
    customersPaid(50, 5);
    buildHud();
    // No frame has run, so building the HUD is what clears the totals.
    EXPECT_EQ(finisScreenNumbers::todayIncome, 0);
    EXPECT_EQ(finisScreenNumbers::todayTips, 0);
    EXPECT_EQ(finisScreenNumbers::todayTotalIncome, 0);
}

TEST_F(ResultsScreen, CreditsTheDayOncePerPlay) {
    prefs.setInt("TotalGameMoney", 100);
    loadLevel(design());  // no customers: the level ends in its first frame
    // Has to stand between the load, which zeroes the totals, and the first frame, in which the
    // level ends and credits them: 100 + 40 = 140.
    customersPaid(40, 0);
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 140);
    // Hiding and showing the screen again within the level credits nothing more.
    obj("FinishScreen").setActive(false);
    frames(1);
    // Showing the screen is what credits the day, so without a once-per-play guard this second
    // showing would make it 180.
    obj("FinishScreen").setActive(true);
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 140);
    // A restart is a new play, finished again: its own total is credited.
    seconds(5.1f);
    ASSERT_TRUE(world.click(obj("FinishRetryButton")));  // outside a frame: reloaded at once
    EXPECT_EQ(finisScreenNumbers::todayTotalIncome, 0);
    // Paid again after the reload, since that cleared the totals: 140 + 25 + 5 = 170.
    customersPaid(25, 5);
    frames(2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 170);
}

TEST_F(ResultsScreen, CashLeftOnTheCounterStillCountsAndIsCreditedOnlyOnce) {
    loadLevel(design());
    customersPaid(80, 0);
    engine::SceneObject& pile = world.createObject("Pile");
    fktest::addCashPile(pile)->totalMoney = 80;  // never tapped
    frames(3);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 80);
    countedUp();
    EXPECT_EQ(text("finishTotalIncome"), "80");
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 80.0f) << "the pile collected itself at the end";
}

TEST_F(ResultsScreen, ALevelUpGiftIsInTheTotalShown) {
    prefs.setInt("TotalGameMoney", 10);
    prefs.setFloat("UserLevel", 1.0f);
    prefs.setFloat("XPPoints", 50.0f);
    loadLevel(design(100.0f, 1.0f, 1));
    customersPaid(30, 0);
    seconds(1.5f);  // the level-up comes long before the clock ends the level
    countedUp();
    EXPECT_EQ(text("FinishScreenTotalMoney"), "140");
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 140);
}

TEST_F(ResultsScreen, AGiftPaidAfterTheScreenAppearedFliesIntoTheBalanceShown) {
    // The last cash pile collects itself after the end and its experience reaches a player level:
    // the level driver pays the gift a frame after the screen credited the day.
    prefs.setInt("TotalGameMoney", 10);
    prefs.setFloat("UserLevel", 1.0f);
    prefs.setFloat("XPPoints", 48.0f);
    loadLevel(design());
    customersPaid(30, 0);
    frames(2);
    ASSERT_TRUE(active("FinishScreen"));
    auto* pile = fktest::addCashPile(world.createObject("Pile"));
    pile->totalMoney = 30;
    pile->totalExp = 6;
    countedUp();
    ASSERT_EQ(prefs.getInt("TotalGameMoney"), 140);
    EXPECT_EQ(text("FinishScreenTotalMoney"), "140") << "the gold shown is the gold kept";
}

TEST_F(ResultsScreen, ADayOfNoBusinessWritesTheGoldBackUnchanged) {
    prefs.setInt("TotalGameMoney", 77);
    buildHud();
    showResults();
    // Read without a frame in between: the labels are filled as the screen is made active.
    EXPECT_EQ(text("finishIncome"), "0");
    EXPECT_EQ(text("finishTips"), "0");
    EXPECT_EQ(text("FinishScreenTotalMoney"), "77");
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 77);
}

TEST_F(ResultsScreen, ACreditStopsAtTheLargestBalanceInsteadOfWrapping) {
    EXPECT_EQ(creditedBalance(INT_MAX - 5, 100), INT_MAX);
    EXPECT_EQ(creditedBalance(INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(creditedBalance(10, 5), 15);
    prefs.setInt("TotalGameMoney", INT_MAX - 5);
    buildHud();
    customersPaid(100, 0);
    showResults();
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), INT_MAX);
    countedUp();
    EXPECT_EQ(text("FinishScreenTotalMoney"), std::to_string(INT_MAX));
}

TEST_F(ResultsScreen, TheGoalBannerShowsTheFirstStarsMoneyAndHidesAfterThreeSeconds) {
    struct Case {
        float goal;
        const char* shown;
    };
    const Case cases[] = {{100, "70"}, {150, "105"}, {75, "53"}, {45, "32"}, {605, "424"}};
    for (const Case& c : cases) {
        buildHud(c.goal);
        frames(1);
        EXPECT_EQ(text("showGoal"), c.shown);
    }
    seconds(2.9f);
    EXPECT_TRUE(active("GoalGUI"));
    world.setTimeScale(0.0f);
    seconds(1.0f);
    EXPECT_TRUE(active("GoalGUI")) << "paused: the banner stays";
    world.setTimeScale(1.0f);
    seconds(0.2f);
    EXPECT_FALSE(active("GoalGUI"));
}

TEST_F(ResultsScreen, HudCountersAndTheirFormats) {
    prefs.setFloat("UserLevel", 2.0f);
    prefs.setFloat("XPPoints", 12.5f);
    buildHud();
    frames(1);
    // Level 2 needs 100 points, and the half point is shown.
    EXPECT_EQ(text("ExpText"), "12.5/100");
    EXPECT_EQ(text("EXPLevelsText"), "2");
    EXPECT_EQ(text("MoneyText"), "0");
    MoneyCollected::Money = 52.5f;
    frames(1);
    EXPECT_EQ(text("MoneyText"), "52.5");
}

TEST_F(ResultsScreen, ANewPlayersLevelZeroIsShownAndSavedAsOne) {
    buildHud();
    frames(1);
    EXPECT_EQ(text("EXPLevelsText"), "1");
    // The getter could return a default, so the key itself is checked: the 1 was written and not
    // just displayed.
    EXPECT_TRUE(prefs.hasKey("UserLevel"));
    EXPECT_FLOAT_EQ(prefs.getFloat("UserLevel"), 1.0f);
}

TEST_F(ResultsScreen, TheCustomersToComeCounterFollowsItsRestaurant) {
    struct Case {
        const char* restaurant;
        const char* shown;
    };
    // The two managers get different counts, 4 and 7, so the text tells which one was read. A name
    // that is neither restaurant, the empty one included, shows 0.
    const Case cases[] = {{"Falafel", "4"}, {"Mashawi", "7"}, {"Kebab", "0"}, {"", "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restaurant);
        buildHud(100.0f, "Coins", c.restaurant);
        CusomerManager::NumberofCustomers = 4;
        MashawiCustomerManager::NumberofCustomers = 7;
        frames(1);
        EXPECT_EQ(text("CustomersNumberCountDown"), c.shown);
    }
}

TEST_F(ResultsScreen, TheLevelUpPanelShowsTheGiftUntilClosed) {
    buildHud();
    // The gift is set before the panel is made active and its labels are read.
    ExpCollected::moneyGift = 275;
    ExpCollected::diamondsGift = 3;
    hud.levelUpPanel.get()->setActive(true);
    frames(1);
    EXPECT_EQ(text("MoneyLvlUp"), "275");
    EXPECT_EQ(text("DiamondsLvlUp"), "3");
    ASSERT_TRUE(world.click(obj("CloseLvlUp")));
    EXPECT_FALSE(active("LevelUpPanel"));
    EXPECT_TRUE(active("finisScreenNumbers"));
}

}  // namespace
