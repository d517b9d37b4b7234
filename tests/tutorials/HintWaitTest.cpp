// A card to be read stops the level until it is tapped; a card that asks the player to do
// something leaves it running. Played in a whole hummus level with its pause screen and results.
#include <gtest/gtest.h>

#include "hummus/CustomerHummusRest.h"
#include "results/ClockCode.h"
#include "scenes/TutorialScenes.h"
#include "tests/results/ResultsFixture.h"
#include "tutorials/HumTut1.h"

namespace {

class HintWait : public fktest::ResultsTest {
protected:
    void SetUp() override {
        levels::LevelDesign d = design(100.0f, 60.0f, 2);
        d.tutorial = "HumTut1";
        d.customers[0].order = {4, -2, -3};
        loadLevel(d);
    }
    float clockLeft() { return obj("Image (1)").getComponent<ClockCode>()->time; }
    float patience() { return obj("Customer1").getComponent<CustomerHummusRest>()->time; }
    HumTut1* tutorial() {
        engine::SceneObject* o = world.findAny("HumTut1");
        return o ? o->getComponent<HumTut1>() : nullptr;
    }
    void click(std::string_view name) {
        ASSERT_TRUE(world.click(obj(name))) << name;
        frames(1);
    }
    // Whether the clock (and the seated first customer's patience) go on over a second.
    bool levelRuns() {
        const bool seated = obj("Customer1").getComponent<CustomerHummusRest>()->isSeated;
        const float clock = clockLeft(), waited = patience();
        frames(60);
        return clockLeft() < clock && (!seated || patience() < waited);
    }
    void untilTheFirstCard() {
        for (int i = 0; i < 600 && tutorial() && tutorial()->step == 0; ++i) frames(1);
        ASSERT_NE(tutorial(), nullptr);
        ASSERT_EQ(tutorial()->step, 1);
        ASSERT_TRUE(obj("Customer1").getComponent<CustomerHummusRest>()->isSeated);
    }
};

TEST_F(HintWait, ACardToReadStopsTheLevelUntilItIsTapped) {
    EXPECT_TRUE(levelRuns()) << "before the first card";
    untilTheFirstCard();
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    EXPECT_FALSE(levelRuns()) << "the first card waits";
    click("HumTut1");
    EXPECT_EQ(tutorial()->step, 2);
    EXPECT_FALSE(levelRuns()) << "the bread card waits too";
    // The bread pile answers while the level waits; the card that asked for it has been followed.
    world.pointerDown(obj("AllBread").position());
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_EQ(tutorial()->step, 3);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_TRUE(levelRuns()) << "the fryer card asks the player to fry: time runs";
}

TEST_F(HintWait, PausingDuringAWaitingCardResumesIntoTheWaitingCard) {
    untilTheFirstCard();
    click("PauseButton");
    EXPECT_TRUE(obj("Panel").activeInHierarchy());
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    click("Resume");
    EXPECT_FALSE(obj("Panel").activeInHierarchy());
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f) << "the card still waits";
    EXPECT_FALSE(levelRuns());
    click("HumTut1");
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    click("HumTut1");  // the fryer card
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    // And the pause screen still pauses and resumes a running level.
    click("PauseButton");
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    EXPECT_FALSE(levelRuns());
    click("Resume");
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_TRUE(levelRuns());
}

// Only the card takes presses: one on the see-through margin beside it (where its arrow is
// drawn) goes to what lies under it, and the card waits on.
TEST_F(HintWait, APressBesideTheCardIsNotATapOnIt) {
    untilTheFirstCard();
    const scenes::HintBox card = scenes::hintCard(obj("HumTut1").position());
    const engine::Vec2 beside{card.lo.x - 0.2f, card.hi.y + 0.2f};
    world.pointerDown(beside);
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_EQ(tutorial()->step, 1);
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    world.pointerDown((card.lo + card.hi) * 0.5f);
    frames(1);
    world.pointerUp();
    frames(1);
    EXPECT_EQ(tutorial()->step, 2);
}

TEST_F(HintWait, TheResultsTakeTheCardAwayAndTheLevelEndsAsUsual) {
    untilTheFirstCard();
    obj("FinishScreen").setActive(true);  // as the level driver does when the level ends
    frames(2);
    EXPECT_EQ(world.findAny("HumTut1"), nullptr);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
}

}  // namespace
