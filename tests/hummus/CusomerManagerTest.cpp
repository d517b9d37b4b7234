// The level driver: level number from the scene name, seating, the end step (best score,
// unlocking, the gift, the stop 5.5 s later with one pending call) and seating after the end.
#include <gtest/gtest.h>

#include "tests/hummus/HummusLevelFixture.h"

using namespace fktest;

namespace {

class Driver : public HummusLevelTest {
protected:
    // Ends the level through the clock after `seconds`, with `stars` won.
    void endWith(int stars, const std::string& sceneName, float seconds = 0.05f) {
        loadAs(crowd(1, seconds), sceneName);
        MoneyCollected::score = stars;
        frames(5);
        ASSERT_TRUE(CheckMoney::levelComplete);
    }
};

TEST_F(Driver, LevelNumberFromTheSceneName) {
    const std::pair<const char*, int> cases[] = {
        {"HummusRestLevel1", 1}, {"HummusRestLevel17", 17}, {"HummusRestLevel40", 40},
        {"HummusRestLevel41", 0}, {"HummusRestLevel0", 0},   {"HummusRestLevel07", 0},
        {"HummusRestLevel", 0},  {"MashawiRestLevel3", 0},  {"WorldMap", 0}};
    for (const auto& [name, level] : cases) {
        loadAs(crowd(1), name);
        EXPECT_EQ(driver().CurrentLevel, level) << name;
    }
}

// No level matches: the stars go under level 0 and level 1 is unlocked.
TEST_F(Driver, UnknownSceneNameRecordsUnderLevelZero) {
    endWith(2, "Kitchen");
    EXPECT_EQ(prefs.getInt("HummusRestLevel0_score", -1), 2);
    EXPECT_EQ(prefs.getInt("HummusRestLevel1"), 1);
    EXPECT_EQ(prefs.getInt("HummusRestLevelLastUnlocked"), 1);
}

TEST_F(Driver, SeatsInArrayOrderOnTheFirstFreeSeatsOnceSeatingOpens) {
    load(crowd(6));
    EXPECT_EQ(CusomerManager::NumberofCustomers, 6);
    frames(59);
    EXPECT_EQ(cust(1).seatNumber, 0) << "seating opens 1 s after the start";
    frames(2);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(cust(i).seatNumber, i) << "all four in one frame";
    EXPECT_EQ(cust(5).seatNumber, 0);
    EXPECT_EQ(cust(6).seatNumber, 0);
    EXPECT_FALSE(obj("Seat4").getComponent<placeAvailability4>()->isAva);

    seat(1, 4);
    serve(3, 1);  // seat 3 frees first
    frames(1);
    EXPECT_EQ(cust(5).seatNumber, 3);
    EXPECT_EQ(cust(6).seatNumber, 0);
    serve(1, 1);
    frames(1);
    EXPECT_EQ(cust(6).seatNumber, 1);
}

struct EndCase {
    const char* what;
    int level, stars;
    int storedBest;         // -1: none
    int storedLast;         // "HummusRestLevelLastUnlocked" before
    int expectBest, expectNextUnlocked, expectLast;
};

TEST_F(Driver, EndStepRecordsTheBestAndUnlocks) {
    const EndCase cases[] = {
        {"a win unlocks the next", 3, 1, -1, 3, 1, 1, 4},
        {"a win keeps a higher LastUnlocked", 3, 2, -1, 10, 2, 1, 10},
        {"level 40 unlocks nothing", 40, 3, -1, 40, 3, 0, 40},
        {"0 stars is a record, unlocks nothing", 1, 0, -1, 0, 0, 0, 0},
        {"a lower replay writes nothing", 5, 2, 3, 5, 3, 0, 5},
        {"an equal replay rewrites the same", 5, 3, 3, 5, 3, 1, 6},
    };
    for (const EndCase& c : cases) {
        prefs.deleteAll();
        if (c.storedBest >= 0) prefs.setInt("HummusRestLevel" + std::to_string(c.level) + "_score", c.storedBest);
        prefs.setInt("HummusRestLevelLastUnlocked", c.storedLast);
        endWith(c.stars, "HummusRestLevel" + std::to_string(c.level));
        EXPECT_EQ(prefs.getInt("HummusRestLevel" + std::to_string(c.level) + "_score", -1), c.expectBest) << c.what;
        EXPECT_EQ(prefs.getInt("HummusRestLevel" + std::to_string(c.level + 1)), c.expectNextUnlocked) << c.what;
        EXPECT_EQ(prefs.getInt("HummusRestLevelLastUnlocked"), c.expectLast) << c.what;
        EXPECT_TRUE(obj("FinishScreen").activeSelf()) << c.what;
    }
}

TEST_F(Driver, EndsWhenEveryCustomerIsServedOrLost) {
    load(design({customer({1, -2, -3}), customer({1, -2, -3}, 2)}));
    seat(1, 2);
    serve(1, 1);
    EXPECT_FALSE(CheckMoney::levelComplete);
    frames(150);  // customer 2 runs out of patience
    EXPECT_EQ(CusomerManager::lostCustomers, 1);
    EXPECT_TRUE(CheckMoney::levelComplete);
    EXPECT_EQ(finisScreenNumbers::HappyCustomer, 1);
    EXPECT_EQ(finisScreenNumbers::SadCustomers, 1);
}

// Four seated and two never seated when the clock runs out: all six count as not served.
TEST_F(Driver, TimeOutEndsTheLevelWithCustomersStillWaiting) {
    load(crowd(6, 8.0f));
    frames(60 * 7);
    EXPECT_FALSE(CheckMoney::levelComplete);
    frames(65);
    EXPECT_TRUE(ClockCode::clockTimeOut);
    EXPECT_TRUE(CusomerManager::timeIsOut);
    EXPECT_TRUE(CheckMoney::levelComplete);
    EXPECT_EQ(finisScreenNumbers::SadCustomers, 6);
    EXPECT_EQ(finisScreenNumbers::HappyCustomer, 0);
}

// Between the end and the stop 5.5 s later the customers still sitting neither give up nor pay:
// every coin the goal bar shows is a coin the results screen credits. One who gives up before
// the clock runs out pays for what it got, and that is kept.
TEST_F(Driver, MoneyShownOnTheGoalBarIsMoneyKeptAfterTheClockRunsOut) {
    prefs.setInt("TotalGameMoney", 0);
    load(design({customer({1, 1, -3}), customer({1, 1, -3})}, 60.0f));
    seat(1, 2);
    serve(1, 1);
    serve(2, 1);
    ClockCode* clock = obj("Image (1)").getComponent<ClockCode>();
    clock->time = 2.0f;
    cust(1).time = 1.0f;  // gives up a second before the clock runs out
    cust(2).time = 4.0f;  // would give up two seconds after
    frames(60 * 10);
    ASSERT_TRUE(CheckMoney::levelComplete);
    const int paidBeforeTheEnd = cust(1).totalPrice;
    ASSERT_GT(paidBeforeTheEnd, 0);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, static_cast<float>(prefs.getInt("TotalGameMoney")));
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), paidBeforeTheEnd);
    EXPECT_EQ(finisScreenNumbers::SadCustomers, 2);
}

TEST_F(Driver, LevelUpGiftIsPaidOnceHoweverLongTheEndRepeats) {
    prefs.setInt("TotalGameMoney", 50);
    prefs.setInt("TotalDiamonds", 1);
    load(crowd(1, 0.05f), 2);
    // A level-up during this level (the level's own ExpCollected clears any older one).
    ExpCollected::LvlUpgraded = true;
    ExpCollected::moneyGift = 100;
    ExpCollected::diamondsGift = 3;
    frames(205);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 150);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 4);
    EXPECT_FALSE(ExpCollected::LvlUpgraded);
    EXPECT_TRUE(obj("LevelUpPanel").activeSelf());
}

// The end step asks for a stop in every frame; the game stops 5.5 s after the end, keeps at
// most one pending call however long the results stay up, and a resume stops again at once.
TEST_F(Driver, StopsFiveAndAHalfSecondsAfterTheEndWithOnePendingCall) {
    load(crowd(1, 1.0f / 60));
    frames(1);
    ASSERT_TRUE(CheckMoney::levelComplete);
    frames(60 * 5 + 20);
    EXPECT_EQ(world.timeScale(), 1.0f);
    frames(20);
    EXPECT_EQ(world.timeScale(), 0.0f);
    const size_t pending = world.pendingCallCount();
    frames(3000);
    EXPECT_EQ(world.timeScale(), 0.0f);
    EXPECT_LE(world.pendingCallCount(), pending);
    EXPECT_LE(world.pendingCallCount(), 1u);

    driver().PlayMyGame();
    frames(1);
    EXPECT_EQ(world.timeScale(), 0.0f) << "a resumed ended level stops again in its next frame";
    EXPECT_LE(world.pendingCallCount(), 1u);
}

TEST_F(Driver, SeatingGoesOnAfterTheEnd) {
    load(crowd(5, 0.5f));
    frames(40);
    ASSERT_TRUE(CheckMoney::levelComplete);
    frames(30);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(cust(i).seatNumber, i);
}

TEST_F(Driver, LevelStartResetsTheCountersAndTheTimeScale) {
    CusomerManager::servedCustomers = 7;
    CusomerManager::lostCustomers = 3;
    world.setTimeScale(0);
    load(crowd(2));
    EXPECT_EQ(CusomerManager::servedCustomers, 0);
    EXPECT_EQ(CusomerManager::lostCustomers, 0);
    EXPECT_EQ(world.timeScale(), 1.0f);
    EXPECT_EQ(CusomerManager::NumberofCustomers, 2);
}

}  // namespace
