// The customer: walking in with the bob, sitting within the tolerances, patience and moods, the
// patience bonus, paying (income, tips, cash pile) and leaving.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "tests/hummus/HummusLevelFixture.h"

using namespace fktest;

namespace {

class Customer : public HummusLevelTest {};

TEST_F(Customer, WaitsThenWalksWithTheBobAndSitsWithinTheTolerances) {
    load(design({customer({1, -2, -3}, 30, 1.0f)}));
    frames(61);  // seating opens after 1 s
    ASSERT_EQ(cust(1).seatNumber, 1);
    engine::SceneObject& o = obj("Customer1");
    const engine::Vec2 entrance = o.position();
    EXPECT_FLOAT_EQ(entrance.x, obj("Seat1").position().x - 20);
    EXPECT_FLOAT_EQ(entrance.y, 5.7f);
    frames(50);  // still waiting (1 s of waitTime)
    EXPECT_FLOAT_EQ(o.position().x, entrance.x);
    EXPECT_FALSE(o.child(0)->activeSelf());

    const float dt = 1.0f / 60.0f;
    float lastX = o.position().x;
    int walked = 0;
    bool bobbing = false;  // from 5.7 it first climbs to 6.0
    while (!cust(1).isSeated && walked < 600) {
        frames(1);
        ++walked;
        if (cust(1).isSeated) break;
        bobbing = bobbing || o.position().y >= 6.0f;
        if (bobbing) EXPECT_GE(o.position().y, 6.0f - 2 * dt) << walked;
        EXPECT_LE(o.position().y, 6.4f + 2 * dt) << walked;
        EXPECT_EQ(o.order, -3);
        EXPECT_FALSE(o.getComponent<engine::BoxCollider>()->enabled);
        EXPECT_GE(o.position().x, lastX);
        lastX = o.position().x;
    }
    ASSERT_TRUE(cust(1).isSeated);
    EXPECT_LE(std::abs(o.position().x - obj("Seat1").position().x), 0.5f);
    frames(1);
    EXPECT_FLOAT_EQ(o.position().y, 5.9f);
    EXPECT_EQ(o.order, -2);
    EXPECT_TRUE(o.getComponent<engine::BoxCollider>()->enabled);
    EXPECT_TRUE(o.child(0)->activeSelf());
    EXPECT_TRUE(o.child(3)->activeSelf());
    EXPECT_EQ(o.child(0)->getComponent<engine::SpriteRenderer>()->sprite, "Hummus/Bubble1");
    EXPECT_EQ(obj("RingSound").getComponent<engine::AudioSource>()->playCount(), 1);
    EXPECT_EQ(CusomerManager::NumberofCustomers, 0);
}

// Four customers come in together and, with the same patience, get up one after the other just
// as the one before walks past: on the rules they walk on one spot. Or the third gets up up to
// 3 s later, at any moment as the others' figures walk past its seat. Drawn, the figures in the
// lane keep apart whatever the timing (one just getting up steps in behind a passer-by), each
// figure sits where its object sits, and every one is off the screen before it is gone.
TEST_F(Customer, CustomersWalkingTogetherAreDrawnInFileAndSitWhereTheRulesSeatThem) {
    for (const float later : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f, 2.25f, 2.5f, 2.75f, 3.0f}) {
        SCOPED_TRACE(later);
        load(design({customer({1, -2, -3}, 6), customer({1, -2, -3}, 6), customer({1, -2, -3}, 6 + later),
                     customer({1, -2, -3}, 6)}));
        const auto figure = [&](int i) { return obj("Customer" + std::to_string(i)).getComponent<engine::SpriteRenderer>(); };
        const engine::Vec2 fullSize = figure(1)->size;
        const float offScreen = 35.6f / 2 + fullSize.x / 2;
        float closest = 100.0f;
        int satDrawnAtTheSeat = 0, leftUnseen = 0;
        std::array<int, 5> seatedFor{};
        std::array<bool, 5> gone{};
        for (int frame = 0; frame < 1800 && leftUnseen < 4; ++frame) {
            frames(1);
            std::vector<float> walkers;
            for (int i = 1; i <= 4; ++i) {
                engine::SceneObject& o = obj("Customer" + std::to_string(i));
                if (!o.activeSelf()) continue;
                const float drawnX = o.position().x + figure(i)->offset.x;
                if (cust(i).isSeated) {
                    if (++seatedFor[i] == 30) {
                        satDrawnAtTheSeat += figure(i)->offset.x == 0 && std::abs(figure(i)->offset.y) < 0.01f &&
                                             figure(i)->size == fullSize;
                    }
                    continue;
                }
                if (cust(i).seatNumber == 0) continue;
                ASSERT_LT(figure(i)->size.x, fullSize.x) << "walking in the lane behind the seats";
                const bool inTheLane = std::abs(figure(i)->size.x - fullSize.x * 0.86f) < 0.01f;
                if (inTheLane && std::abs(drawnX) < offScreen) walkers.push_back(drawnX);
                if (o.position().x + 6.0f / 60 >= 30.0f && !gone[i]) {
                    gone[i] = true;
                    leftUnseen += drawnX >= offScreen;
                }
            }
            for (size_t a = 0; a < walkers.size(); ++a)
                for (size_t b = a + 1; b < walkers.size(); ++b) closest = std::min(closest, std::abs(walkers[a] - walkers[b]));
        }
        EXPECT_EQ(satDrawnAtTheSeat, 4);
        EXPECT_EQ(leftUnseen, 4);
        EXPECT_GE(closest, 2.5f) << "figures on screen keep apart";
        EXPECT_EQ(CusomerManager::lostCustomers, 4);
    }
}

// Every frame from sitting down to walking out shows the mood of the remaining patience.
TEST_F(Customer, MoodFollowsPatienceAndTheCustomerGivesUpAtZero) {
    load(design({customer({1, -2, -3})}));
    seat(1, 1);
    int frame = 0;
    while (cust(1).seatNumber != -1 && frame++ < 3000) {
        frames(1);
        const float t = cust(1).time;
        const std::string expected = t > 25 ? "m1H" : t > 10 ? "m1H1" : t > 0 ? "m1H2" : "";
        if (!expected.empty()) ASSERT_EQ(sprite(1), expected) << "at " << t;
        if (t > 0) {
            const auto* bar = obj("Customer1").child(3)->getComponent<engine::Image>();
            ASSERT_NEAR(bar->fillAmount, t / 30.0f, 1e-5f);
            // The bar turns from green through amber to red as patience runs out.
            if (t > 15.5f) ASSERT_GT(bar->color.g, bar->color.r) << "at " << t;
            if (t < 7.0f) ASSERT_GT(bar->color.r, 2 * bar->color.g) << "at " << t;
            if (t > 8.0f && t < 14.5f) ASSERT_GT(bar->color.r, 0.9f) << "amber at " << t;
        }
    }
    EXPECT_LE(cust(1).time, 0.0f);
    EXPECT_EQ(CusomerManager::lostCustomers, 1);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(bubble(1, k), -5);
    EXPECT_TRUE(obj("Seat1").getComponent<placeAvailability>()->isAva);
    frames(60);
    EXPECT_EQ(CusomerManager::lostCustomers, 1) << "counted once";
    EXPECT_EQ(count("Coins(Clone)"), 0) << "a lost customer who got nothing leaves no cash";
}

TEST_F(Customer, PatienceUpgradeAndTheFiveSecondBonusCutBackToTheStart) {
    prefs.setFloat("HumCusTime", 5.0f);
    load(design({customer({1, 1, 1}, 25)}));
    EXPECT_FLOAT_EQ(cust(1).baseTime, 30.0f);
    seat(1, 1);
    cust(1).time = 27.0f;
    serve(1, 1);
    EXPECT_NEAR(cust(1).time, 32.0f, 0.05f) << "below the start: plus 5, above the start";
    EXPECT_FLOAT_EQ(obj("Customer1").child(3)->getComponent<engine::Image>()->fillAmount, 1.0f);
    serve(1, 2);
    EXPECT_NEAR(cust(1).time, 30.0f - 1.0f / 60, 0.01f) << "above the start: cut back to it";
}

// One bread at an upgraded price of 10 with a tip of 3: 10 + 3 = 13, a pile of 13 gold and 2 xp.
TEST_F(Customer, ServedCustomerPaysWithTipLeavesCashAndWalksOut) {
    prefs.setInt("RegPrice", 1);
    prefs.setInt("RegPricePrice", 10);
    prefs.setInt("Humtips", 3);
    load(design({customer({0, -2, -3}), customer({1, -2, -3}, 300)}));  // the level goes on
    seat(1, 1);
    serve(1, 1);
    EXPECT_EQ(bubble(1, 0), -1);
    EXPECT_EQ(finisScreenNumbers::todayIncome, 10);
    EXPECT_EQ(finisScreenNumbers::todayTips, 3);
    EXPECT_EQ(finisScreenNumbers::todayTotalIncome, 13);
    EXPECT_EQ(CusomerManager::servedCustomers, 1);
    EXPECT_EQ(cust(1).seatNumber, -1);
    EXPECT_TRUE(obj("Seat1").getComponent<placeAvailability>()->isAva);
    engine::SceneObject* pile = world.find("Coins(Clone)");
    ASSERT_NE(pile, nullptr);
    EXPECT_EQ(pile->getComponent<CheckMoney>()->totalMoney, 13);
    EXPECT_EQ(pile->getComponent<CheckMoney>()->totalExp, 2);
    EXPECT_FLOAT_EQ(pile->position().y, 4.3f);
    EXPECT_EQ(obj("mHappySound").getComponent<engine::AudioSource>()->playCount(), 1);

    frames(450);
    EXPECT_EQ(CusomerManager::servedCustomers, 1) << "counted once";
    EXPECT_EQ(finisScreenNumbers::todayTotalIncome, 13);
    EXPECT_EQ(count("Coins(Clone)"), 1);
    EXPECT_FALSE(obj("Customer1").activeSelf()) << "gone once past x 30";
}

// A save edited or damaged to extreme amounts: the bill and the day's sums stop at the largest
// int instead of wrapping negative; a negative price or tip counts as 0 and is logged.
TEST_F(Customer, SavedAmountsOutOfRangeNeverWrapTheBill) {
    struct Case {
        const char* what;
        int regPrice, tips;  // the saved price of a regular bread (level 1), "Humtips"
        std::array<int, 3> order;
        int bill, income, dayTips;
        const char* logged;
    };
    const Case cases[] = {
        {"largest tip", 10, INT_MAX, {0, -2, -3}, INT_MAX, 10, INT_MAX, "largest amount"},
        // The line is logged once a run: said already.
        {"largest price", INT_MAX, 3, {0, -2, -3}, INT_MAX, INT_MAX, 3, nullptr},
        {"largest price in a sum", INT_MAX, 0, {1, -2, -3}, INT_MAX, INT_MAX, 0, nullptr},
        {"negative tip", 10, -50, {0, -2, -3}, 10, 10, 0, "Humtips holds -50"},
        {"negative price", INT_MIN, 3, {1, -2, -3}, 13, 10, 3, "RegPricePrice holds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetSharedLevelState();
        prefs.deleteAll();
        engine::takeRecentLogLines();
        prefs.setInt("RegPrice", 1);
        prefs.setInt("RegPricePrice", c.regPrice);
        prefs.setInt("Humtips", c.tips);
        load(design({customer(c.order), customer({1, -2, -3}, 300)}));
        seat(1, 1);
        serve(1, 1);
        EXPECT_EQ(cust(1).totalPrice, c.bill);
        EXPECT_EQ(finisScreenNumbers::todayIncome, c.income);
        EXPECT_EQ(finisScreenNumbers::todayTips, c.dayTips);
        EXPECT_EQ(finisScreenNumbers::todayTotalIncome, c.bill);
        const auto log = engine::takeRecentLogLines();
        const auto mentions = [&](const char* part) {
            return std::count_if(log.begin(), log.end(), [part](const std::string& l) {
                return l.find(part) != std::string::npos;
            });
        };
        if (c.logged) EXPECT_EQ(mentions(c.logged), 1) << c.logged;
        EXPECT_EQ(mentions("largest amount") + mentions("below 0"), c.logged ? 1 : 0);
    }
}

TEST_F(Customer, HandOversAreCreditedOnlyOncePerBubbleAndOnlyWhilePatienceLasts) {
    load(design({customer({1, 2, 25}, 30, 0, "w2H"), customer({1, -2, -3}, 300)}));
    seat(1, 1);
    serve(1, 1);
    EXPECT_EQ(cust(1).totalPrice, 15);
    serve(1, 1);
    EXPECT_EQ(cust(1).totalPrice, 15) << "bubble 1 is done";
    EXPECT_TRUE(detectCollHummusRest::toDestroy1) << "a refused hand-over leaves the flag to the product";
    detectCollHummusRest::toDestroy1 = false;

    hand("Customer9", 2);  // aimed at someone else
    frames(1);
    EXPECT_EQ(cust(1).totalPrice, 15);
    detectCollHummusRest::toDestroy2 = false;

    serve(1, 2);
    EXPECT_EQ(cust(1).totalPrice, 30);
    cust(1).time = 0.001f;
    serve(1, 3);
    EXPECT_EQ(cust(1).totalPrice, 30) << "no credit once patience is used up";
    EXPECT_EQ(CusomerManager::lostCustomers, 1);
    EXPECT_EQ(finisScreenNumbers::todayIncome, 30);
    EXPECT_EQ(finisScreenNumbers::todayTips, 0);
    engine::SceneObject* pile = world.find("Coins(Clone)");
    ASSERT_NE(pile, nullptr) << "a lost customer pays for what it got";
    EXPECT_EQ(pile->getComponent<CheckMoney>()->totalMoney, 30);
    EXPECT_EQ(pile->getComponent<CheckMoney>()->totalExp, 6);
    EXPECT_EQ(obj("fSadSound").getComponent<engine::AudioSource>()->playCount(), 1);
}

TEST_F(Customer, ATouchingProductNamesTheTargetAndTintsItGrey) {
    load(design({customer({4, 25, -3})}));
    seat(1, 1);
    frames(1);
    engine::SceneObject& product = world.createObject("Track1 (1)");
    product.tag = "BG";
    product.addComponent<engine::BoxCollider>(engine::Vec2{1, 1});
    product.setPosition(obj("Customer1").position());
    frames(3);
    EXPECT_EQ(CustomerHummusRest::objectName, "Customer1");
    EXPECT_EQ(CustomerHummusRest::PassedID1, 4);
    EXPECT_EQ(CustomerHummusRest::PassedID2, 25);
    EXPECT_EQ(CustomerHummusRest::PassedID3, -3);
    const auto* rend = obj("Customer1").getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(rend->color, engine::Color::grey());
    product.setPosition({-30, -30});
    frames(3);
    EXPECT_EQ(rend->color, engine::Color::white());
}

}  // namespace
