// Cash piles: pickup by tap, collecting themselves at the level's end, and the first pile of a
// new level clearing the previous level's end.
#include <gtest/gtest.h>

#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "results/CheckMoney.h"
#include "results/MoneyCollected.h"
#include "tests/support/CashPile.h"
#include "tests/support/TestWorld.h"

using namespace fktest;

namespace {

// Puts cash piles into a small world, feeds them pointer input or the end of the level, and checks
// the gold, the saved experience and the piles left. Each Cash test clones its piles from one
// template and gives them their worth before the next frame. Gold and the level's end are static
// values, so SetUp resets them before each test. Input takes effect when frames run, which makes
// the place of each frames() call part of what is tested. The second fixture adds the level HUD,
// because the flying coin needs a goal bar to head for.
class Cash : public WorldTest {
protected:
    engine::SceneObject* coins = nullptr;
    void SetUp() override {
        MoneyCollected::Money = 0;
        CheckMoney::levelComplete = false;
        scene([&](engine::World& w) {
            coins = &w.createTemplate("Coins");
            fktest::addCashPile(*coins);
        });
    }
    // The worth is set after the clone exists, so whatever the pile does on creation happens
    // before it holds anything.
    engine::SceneObject& pile(engine::Vec2 at, int money, int exp) {
        engine::SceneObject& p = world.instantiate(*coins, at);
        p.getComponent<CheckMoney>()->totalMoney = money;
        p.getComponent<CheckMoney>()->totalExp = exp;
        return p;
    }
    // Matches the clone's name, so the template, named plain "Coins", is never counted as a pile.
    int piles() {
        int n = 0;
        world.forEachObject([&](engine::SceneObject& o) { n += o.name == "Coins(Clone)"; });
        return n;
    }
};

TEST_F(Cash, TapPicksUpGoldAndExperience) {
    // Both totals start above zero to show that a pickup adds to them: 40 + 13 = 53 gold and 10 +
    // 2 = 12 experience.
    MoneyCollected::Money = 40;
    prefs.setFloat("XPPoints", 10);
    pile({3, 4.3f}, 13, 2);
    frames(1);
    world.pointerDown({3, 4.3f});
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 53);
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 12);
    EXPECT_EQ(piles(), 0);
}

// The shared pile picture follows what the pile holds, once the customer has filled it.
TEST_F(Cash, APileLooksLikeWhatItHolds) {
    // The amounts sit on both sides of each change of picture: 14 and 15, then 39 and 40.
    const std::pair<int, std::string_view> cases[] = {
        {3, CheckMoney::kSmallPilePicture}, {14, CheckMoney::kSmallPilePicture},
        {15, CheckMoney::kMediumPilePicture}, {39, CheckMoney::kMediumPilePicture},
        {40, CheckMoney::kPilePicture}, {400, CheckMoney::kPilePicture}};
    for (const auto& [gold, picture] : cases) EXPECT_EQ(CheckMoney::pilePicture(gold), picture) << gold;
    engine::SceneObject& p = pile({3, 4.3f}, 0, 0);
    auto* r = p.getComponent<engine::SpriteRenderer>();  // the heap, as the template has it
    // Filled after creation and before the first frame, so that frame has to choose the picture
    // from the new amount; 8 is below 15, hence the small one.
    p.getComponent<CheckMoney>()->totalMoney = 8;
    frames(1);
    EXPECT_EQ(r->sprite, CheckMoney::kSmallPilePicture);
}

TEST_F(Cash, ReleaseAwayFromThePileLeavesIt) {
    pile({3, 4.3f}, 13, 2);
    frames(1);
    world.pointerDown({3, 4.3f});
    frames(1);
    // The pointer leaves the pile while still down, so the press alone must not collect anything.
    world.pointerMove({9, -4});
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 0);
    EXPECT_EQ(piles(), 1);
}

TEST_F(Cash, EveryPileCollectsItselfWithinAFrameOfTheEnd) {
    pile({-5, 4.3f}, 10, 2);
    pile({5, 4.3f}, 20, 4);
    frames(2);
    // Raised only once both piles exist, since creating a pile can clear the flag.
    CheckMoney::levelComplete = true;
    frames(1);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 30);
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 6);
    EXPECT_EQ(piles(), 0);
}

// A pile tapped in the very frame the level ends is counted once.
TEST_F(Cash, TapInTheFrameOfTheEndCountsOnce) {
    pile({3, 4.3f}, 13, 2);
    frames(1);
    world.pointerDown({3, 4.3f});
    frames(1);
    world.pointerUp();
    // No frame runs between the release and this flag, so both reasons to collect meet in one
    // frame. Counting both would give 26 gold and 4 experience.
    CheckMoney::levelComplete = true;
    frames(1);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 13);
    EXPECT_FLOAT_EQ(prefs.getFloat("XPPoints"), 2);
}

TEST_F(Cash, FirstPileOfANewLevelClearsTheOldEnd) {
    CheckMoney::levelComplete = true;  // left over from the previous level
    pile({3, 4.3f}, 13, 2);
    // Checked before any frame runs: the flag has to fall while the pile is being created.
    // Otherwise the pile would collect itself in the frames below.
    EXPECT_FALSE(CheckMoney::levelComplete);
    frames(3);
    EXPECT_EQ(piles(), 1);
    EXPECT_FLOAT_EQ(MoneyCollected::Money, 0);
}

}  // namespace

#include "results/CashPickupEffect.h"
#include "tests/results/ResultsFixture.h"

namespace {

// A tapped pile sends a coin to the goal bar and shows what it was worth, then the flight ends.
class CashPickup : public fktest::ResultsTest {};

TEST_F(CashPickup, ACoinFliesToTheGoalBarWithWhatThePileHeld) {
    MoneyCollected::Money = 0;
    CheckMoney::levelComplete = false;
    buildHud();
    engine::SceneObject& pile = world.createObject("Pile");
    pile.setPosition({-8.0f, 4.3f});
    auto* cash = fktest::addCashPile(pile);
    cash->totalMoney = 30;
    cash->totalExp = 6;
    frames(1);
    world.pointerDown(pile.position());
    frames(1);
    world.pointerUp();
    frames(1);
    auto& effect = *obj(CashPickupEffect::kObjectName).getComponent<CashPickupEffect>();
    EXPECT_EQ(effect.shows, 1);
    // Child 0 of the flight is the coin, child 1 the gold and child 2 the experience; each text
    // has its dark copy as its own first child.
    engine::SceneObject* flight = obj(CashPickupEffect::kObjectName).child(0);
    ASSERT_TRUE(flight->activeSelf());
    EXPECT_EQ(flight->child(1)->getComponent<engine::Text>()->text(), "+30");
    EXPECT_EQ(flight->child(2)->getComponent<engine::Text>()->text(), "+6 XP");
    const auto shade = [&](int k) { return flight->child(k)->child(0)->getComponent<engine::Text>(); };
    EXPECT_EQ(shade(1)->text(), "+30") << "the dark copy behind the words says the same";
    EXPECT_EQ(shade(2)->text(), "+6 XP");
    const float bar = obj("Coins").position().x;
    // Distance without sign, so the check holds whichever side of the bar the pile is on.
    const float start = std::abs(flight->child(0)->position().x - bar);
    seconds(0.3f);
    EXPECT_LT(std::abs(flight->child(0)->position().x - bar), start) << "the coin heads for the bar";
    seconds(0.5f);
    EXPECT_LT(shade(1)->color.a, 1.0f) << "and fades with them";
    EXPECT_FLOAT_EQ(shade(1)->color.a, flight->child(1)->getComponent<engine::Text>()->color.a);
    // This makes 1.1 s since the first look at the flight: nearer the bar at 0.3 s, fading at 0.8
    // s, gone by now.
    seconds(0.3f);
    EXPECT_FALSE(flight->activeSelf());
}

}  // namespace
