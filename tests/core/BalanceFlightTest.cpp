// Coins flying between a purchase and a balance: the label shows the saved balance less what is
// still in the air, so it moves piece by piece, each piece counted once, and ends on the saved
// balance with nothing left on screen; a scene change in mid-flight leaves nothing behind.
#include <gtest/gtest.h>

#include <vector>

#include "core/BalanceFlight.h"
#include "engine/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace {

using core::BalanceFlight;

class BalanceFlightTest : public fktest::WorldTest {
protected:
    BalanceFlight* flight = nullptr;
    engine::SceneObject* badge = nullptr;

    void build() {
        scene([&](engine::World& w) {
            badge = &w.createObject("Badge");
            badge->setPosition({-14.0f, 8.0f});
            flight = w.createObject("Flight").addComponent<BalanceFlight>();
            flight->picture = "Common/Coin";
            flight->badge = badge->ref();
        });
    }
    // The label's number each frame until the flight is over (at most 5 s).
    std::vector<int> shownUntilLanded(int saved) {
        std::vector<int> shown;
        for (int f = 0; f < 300 && flight->flying(); ++f) {
            frames(1);
            shown.push_back(saved - flight->heldBack());
        }
        EXPECT_FALSE(flight->flying());
        return shown;
    }
    int pieces() const {
        int n = 0;
        world.forEachObject([&](engine::SceneObject& o) { n += o.parent() == &flight->object() && !o.isDestroyed(); });
        return n;
    }
};

TEST_F(BalanceFlightTest, TheLabelMovesPieceByPieceAndEndsOnTheSavedBalance) {
    struct Case {
        int before, amount;
        bool credit;
    };
    const Case cases[] = {{0, 5000, true},   {1200, 1000000, true}, {7, 1, true},
                          {30000, 30000, false}, {20, 15, false},   {2147483000, 647, true}};
    build();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amount) + (c.credit ? " in" : " out"));
        const int saved = c.credit ? c.before + c.amount : c.before - c.amount;
        if (c.credit) flight->arrive({0.0f, 0.0f}, c.amount);
        else flight->leave({8.0f, 2.0f}, c.amount);
        EXPECT_EQ(saved - flight->heldBack(), c.before) << "nothing shown moved before a piece";
        const std::vector<int> shown = shownUntilLanded(saved);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), saved);
        int steps = 0;
        for (size_t i = 1; i < shown.size(); ++i) {
            if (c.credit) EXPECT_GE(shown[i], shown[i - 1]);
            else EXPECT_LE(shown[i], shown[i - 1]);
            steps += shown[i] != shown[i - 1];
        }
        EXPECT_LE(steps, BalanceFlight::kPieces) << "a step for each piece at most";
        frames(1);
        EXPECT_EQ(pieces(), 0) << "no piece left behind";
        EXPECT_EQ(badge->localScale().x, 1.0f) << "the badge back at its size";
    }
}

TEST_F(BalanceFlightTest, TwoFlightsAtOnceEachCountOnce) {
    build();
    flight->arrive({0.0f, 0.0f}, 5000);
    frames(45);  // two of its pieces have landed
    flight->arrive({3.0f, 0.0f}, 20000);
    EXPECT_GT(flight->heldBack(), 20000);
    EXPECT_LT(flight->heldBack(), 25000);
    shownUntilLanded(25000);
    EXPECT_EQ(flight->heldBack(), 0);
    frames(1);
    EXPECT_EQ(pieces(), 0);
}

TEST_F(BalanceFlightTest, ASceneChangeInMidFlightLeavesNothingBehind) {
    build();
    flight->arrive({0.0f, 0.0f}, 5000);
    flight->leave({5.0f, 0.0f}, 100);
    frames(25);
    ASSERT_TRUE(flight->flying());
    ASSERT_GT(pieces(), 0);
    world.loadSceneWith(100, "Elsewhere", [](engine::World&) {});
    frames(60);
    int left = 0;
    world.forEachObject([&](engine::SceneObject&) { ++left; });
    EXPECT_EQ(left, 0);
}

}  // namespace
