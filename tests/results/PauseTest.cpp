// The pause screen: resume, restart, world map, and what each does to the time scale.
#include <gtest/gtest.h>

#include "engine/Collider.h"
#include "hummus/CusomerManager.h"
#include "results/ClockCode.h"
#include "results/MoneyCollected.h"
#include "scenes/Scenes.h"
#include "tests/results/ResultsFixture.h"

using fktest::ResultsTest;

namespace {

// Counts presses that reach the restaurant under the screens.
class PressCounter : public engine::Behaviour<PressCounter> {
public:
    static constexpr std::string_view kTypeName = "PressCounter";
    int presses = 0;
    // Counts the press and not the release, so one full tap adds 1.
    void onPointerDown() override { ++presses; }
};

class Pause : public ResultsTest {
protected:
    bool panelShown() { return active("Panel"); }
    // The level's clock sits on the object named "Image (1)". Neither lookup is checked for null,
    // so a level must be loaded first.
    float clockLeft() { return world.find("Image (1)")->getComponent<ClockCode>()->time; }
    // Presses a place rather than a named object, so whatever lies on top there can take it. The
    // press and the release get a frame each.
    void tapAt(engine::Vec2 p) {
        world.pointerDown(p);
        frames(1);
        world.pointerUp();
        frames(1);
    }
};

TEST_F(Pause, PauseAndResume) {
    // The one waiting customer matters: with none the level would end in its first frame and there
    // would be no running clock to pause.
    loadLevel(design(100.0f, 60.0f, 1));
    frames(30);
    EXPECT_FALSE(panelShown());
    ASSERT_TRUE(world.click(obj("PauseButton")));
    EXPECT_TRUE(panelShown());
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    EXPECT_EQ(plays("PauseOpenSound"), 1);
    const float left = clockLeft();
    frames(60);
    EXPECT_FLOAT_EQ(clockLeft(), left) << "the clock stands still";
    // Opening it twice keeps it open and paused; one resume resumes.
    ASSERT_TRUE(world.click(obj("PauseButton")));
    EXPECT_TRUE(panelShown());
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    ASSERT_TRUE(world.click(obj("Resume")));
    EXPECT_FALSE(panelShown());
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_EQ(plays("PauseClickSound"), 1);
    // Six frames are a tenth of a second of game time, enough to see the clock move again.
    frames(6);
    EXPECT_LT(clockLeft(), left);
}

TEST_F(Pause, RestartStartsTheLevelOverRunning) {
    loadLevel(design(100.0f, 60.0f, 1));
    // 80 of a goal of 100 is past the first star's 70, so the score is 1 before the restart and
    // the 0 checked below means something.
    MoneyCollected::Money = 80.0f;
    seconds(2.0f);
    ASSERT_EQ(MoneyCollected::score, 1);
    ASSERT_TRUE(world.click(obj("PauseButton")));
    ASSERT_TRUE(world.click(obj("Retry")));  // outside a frame the new scene comes at once
    frames(1);
    EXPECT_EQ(world.sceneNumber(), kLevelScene);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(active("FinishScreen"));
    // The score is a static and outlives the scene, so the new level has to clear it.
    EXPECT_EQ(MoneyCollected::score, 0);
    // One frame has run since the reload. The old clock, two seconds further on, would show about
    // 58.
    EXPECT_FLOAT_EQ(clockLeft(), 60.0f - 1.0f / 60.0f);
    EXPECT_FALSE(world.find("CusomerManager")->getComponent<CusomerManager>()->startOrders);
}

TEST_F(Pause, RetryOnTheResultsScreenHidesItAtOnceAndPlaysTheLevelAgain) {
    loadLevel(design(100.0f));  // ends in its first frame
    seconds(6.0f);
    // Confirms that the game has really stopped; otherwise the time scale of 1 checked at the end
    // would prove nothing.
    ASSERT_FLOAT_EQ(world.timeScale(), 0.0f);
    ASSERT_TRUE(world.click(obj("FinishRetryButton")));
    EXPECT_FALSE(active("FinishScreen")) << "hidden before the reload";
    frames(1);
    EXPECT_EQ(world.sceneNumber(), kLevelScene);
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
}

TEST_F(Pause, TheWorldMapButtonOpensSceneZero) {
    world.registerScene(0, "WorldMap", [](engine::World& w) { w.createObject("Map"); });
    loadLevel(design());
    frames(2);
    ASSERT_TRUE(world.click(obj("PauseButton")));
    ASSERT_TRUE(world.click(obj("BackToWorld")));
    frames(1);
    EXPECT_EQ(world.sceneNumber(), 0);
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f) << "leaving does not restore the time scale";
    // No frame runs between this load and the check, so loading the level is itself what sets the
    // time scale back to 1.
    loadLevel(design());
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f) << "a level starts running";
}

TEST_F(Pause, ThePanelsSwallowPressesMeantForTheRestaurant) {
    PressCounter* counter = nullptr;
    scene([&](engine::World& w) {
        // Fills the fixture's hud, which showResults() needs to reach the finish screen.
        hud = scenes::buildLevelHud(w, {});
        engine::SceneObject& station = w.createObject("Station");
        station.setPosition({-14.0f, -6.0f});
        station.addComponent<engine::BoxCollider>(engine::Vec2{3.0f, 3.0f});
        counter = station.addComponent<PressCounter>();
    });
    // The control tap: it proves the station can be hit at this point, so a count that stays at 1
    // later means a panel took the press.
    tapAt({-14.0f, -6.0f});
    EXPECT_EQ(counter->presses, 1);
    ASSERT_TRUE(world.click(obj("PauseButton")));
    tapAt({-14.0f, -6.0f});
    EXPECT_EQ(counter->presses, 1) << "under the pause panel";
    // Closes the pause panel first, so that the last tap meets the results screen alone.
    ASSERT_TRUE(world.click(obj("Resume")));
    showResults();
    tapAt({-14.0f, -6.0f});
    EXPECT_EQ(counter->presses, 1) << "under the results screen";
}

}  // namespace

// What the window host does when the player switches away: in a level, the game pauses itself
// through its own pause screen; a second switch while paused changes nothing.
TEST_F(Pause, LosingFocusInALevelOpensThePauseScreen) {
    loadLevel(design(100.0f, 60.0f, 1));
    frames(30);
    onFocusLost(world);
    frames(1);
    EXPECT_TRUE(panelShown());
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    // A switch that toggled the pause would close the panel here.
    onFocusLost(world);
    frames(1);
    EXPECT_TRUE(panelShown());
    // One Resume is enough after two focus losses: pauses do not add up.
    ASSERT_TRUE(world.click(obj("Resume")));
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    EXPECT_FALSE(panelShown());
}
