// The first seconds of the results screen: stars, fanfare or failure sound, buttons at 5 s, the
// game stopped at 5.5 s, and the pictures in the player's language.
#include <gtest/gtest.h>

#include "engine/Particles.h"
#include "results/CheckMoney.h"
#include "results/MoneyCollected.h"
#include "results/StarPop.h"
#include "results/StarsPopulater.h"
#include "tests/results/ResultsFixture.h"
#include "tests/support/CashPile.h"

using fktest::ResultsTest;

namespace {

// Fixture for the results screen tests: it looks objects up by name and reads what the player
// would see, so the tests check the outcome of the timeline and not its internal timers.
class Celebration : public ResultsTest {
protected:
    // Tells only whether the system is still playing. A short burst can have stopped by the time a
    // test looks, so the checks on bursts also accept particles that are left over.
    bool particles(std::string_view name) {
        return obj(name).getComponent<engine::ParticleSystem>()->isPlaying();
    }
    // Counts the active stars, each bool adding 0 or 1. A star counts as soon as it is active,
    // even if it is still waiting to land.
    int starsShown() {
        int n = 0;
        for (int i = 1; i <= 3; ++i) n += active("FinishStar" + std::to_string(i));
        return n;
    }
    // A cash pile on the counter, as a paying customer leaves it.
    void cashPile(int gold) {
        fktest::addCashPile(world.createObject("Pile"))->totalMoney = gold;
    }
};

TEST_F(Celebration, TheTimelineAfterTheEnd) {
    loadLevel(design(100.0f));  // no customers: ends in its first frame
    // The money has to be set after the load and before the first frame, because the level ends
    // and its stars are counted in that frame. 85 against a design of 100 gives two stars.
    MoneyCollected::Money = 85.0f;
    frames(1);
    ASSERT_TRUE(active("FinishScreen"));
    EXPECT_FALSE(active("FinishMenuButton"));
    EXPECT_FALSE(active("FinishRetryButton"));
    // Each moment is bracketed by a look just before and just after it: the fanfare is silent at
    // 0.55 s and has played by 0.65 s, so it falls between them. The steps add up, 0.55 + 0.1 +
    // 4.3 = 4.95 s, so changing one shifts all later checks.
    seconds(0.55f);
    EXPECT_EQ(plays("WinSound"), 0);
    EXPECT_EQ(starsShown(), 2);
    seconds(0.1f);  // 0.65 s
    EXPECT_EQ(plays("WinSound"), 1);
    EXPECT_EQ(plays("WinPopSound"), 1);
    EXPECT_EQ(plays("FailSound"), 0);
    EXPECT_TRUE(particles("VictoryParticles"));
    EXPECT_TRUE(particles("VictoryParticlesBrust") || !obj("VictoryParticlesBrust")
                                                           .getComponent<engine::ParticleSystem>()
                                                           ->particles()
                                                           .empty());
    seconds(4.3f);  // 4.95 s
    EXPECT_FALSE(active("FinishMenuButton"));
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    seconds(0.1f);  // 5.05 s
    EXPECT_TRUE(active("FinishMenuButton"));
    EXPECT_TRUE(active("FinishRetryButton"));
    EXPECT_FLOAT_EQ(world.timeScale(), 1.0f);
    seconds(0.5f);  // 5.55 s
    EXPECT_FLOAT_EQ(world.timeScale(), 0.0f);
    // The time scale is 0 by now, but frames still run; none of them may start the fanfare again.
    seconds(3.0f);
    EXPECT_EQ(plays("WinSound"), 1) << "the fanfare plays once";
    EXPECT_TRUE(world.click(obj("FinishMenuButton"))) << "buttons work while the game is stopped";
}

TEST_F(Celebration, StarsLandOneAtATimeEachWithItsNoteAndBurst) {
    struct Case {
        float money;
        int stars;
    } cases[] = {{75.0f, 1}, {85.0f, 2}, {100.0f, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stars);
        loadLevel(design(100.0f));
        MoneyCollected::Money = c.money;
        frames(1);
        ASSERT_TRUE(active("FinishScreen"));
        // Star i is shown as won at once, but lands (pops, rings, bursts) in its turn.
        const auto landed = [&] {
            // Besides counting, every call checks each star's note: played exactly once if the
            // star is down, not at all if it is waiting or was not won. The counts have to start
            // from zero in each case, since star 1 lands in all three.
            int n = 0;
            for (int i = 1; i <= 3; ++i) {
                const std::string star = "FinishStar" + std::to_string(i);
                const bool down = active(star) && !obj(star).getComponent<StarPop>()->waiting();
                EXPECT_EQ(down, plays("StarNote" + std::to_string(i)) == 1) << star;
                EXPECT_LE(plays("StarNote" + std::to_string(i)), 1) << star;
                n += down;
            }
            return n;
        };
        frames(1);
        EXPECT_EQ(starsShown(), c.stars);
        EXPECT_EQ(landed(), 0);
        int previous = 0;
        // The frame just run already counts, so subtracting the elapsed time makes the values
        // below absolute: the first step is 0.95 - 1/60 s, the next two are 0.5 s each.
        float elapsed = 1.0f / 60.0f;
        for (float at : {0.95f, 1.45f, 1.95f}) {
            seconds(at - elapsed);
            elapsed = at;
            const int now = landed();
            EXPECT_LE(now, previous + 1) << "one at a time, at " << at << " s";
            // The expected count grows by one per look until it reaches the stars won. With two
            // stars the three looks expect 1, 2 and 2.
            EXPECT_EQ(now, std::min(c.stars, previous + 1)) << at << " s";
            // Stars land in order, so the new count is also the number of the star that has just
            // landed, and its burst is the one to look at.
            if (now > previous)
                EXPECT_TRUE(particles("StarBurst" + std::to_string(now)) ||
                            !obj("StarBurst" + std::to_string(now)).getComponent<engine::ParticleSystem>()->particles().empty());
            previous = now;
        }
        seconds(2.0f);
        EXPECT_EQ(landed(), c.stars);
    }
}

TEST_F(Celebration, NoStarGivesOnlyTheFailureSound) {
    loadLevel(design(100.0f));
    // Just too little for a star; 72 earns one in a later test. One second is well past the moment
    // at which a win would have played its fanfare.
    MoneyCollected::Money = 69.0f;
    seconds(1.0f);
    EXPECT_EQ(plays("FailSound"), 1);
    EXPECT_EQ(plays("WinSound"), 0);
    EXPECT_EQ(plays("WinPopSound"), 0);
    EXPECT_FALSE(particles("VictoryParticles"));
    EXPECT_FALSE(particles("VictoryParticlesBrust"));
    EXPECT_EQ(starsShown(), 0);
}

TEST_F(Celebration, AStarWonJustAfterTheEndIsShownAndCelebrated) {
    loadLevel(design(100.0f));
    frames(1);
    ASSERT_TRUE(active("FinishScreen"));
    EXPECT_EQ(MoneyCollected::score, 0);
    // Still before the sound is chosen at about 0.6 s, so the late star must turn the outcome into
    // a win, with no failure sound.
    seconds(0.2f);
    cashPile(100);  // collects itself: the level is over
    frames(2);
    EXPECT_EQ(MoneyCollected::score, 3);
    EXPECT_EQ(starsShown(), 3);
    seconds(0.5f);
    EXPECT_EQ(plays("WinSound"), 1);
    EXPECT_EQ(plays("FailSound"), 0);
    // The saved score has to follow the late star too, not stay at the 0 the level ended with.
    EXPECT_EQ(prefs.getInt("HummusRestLevel1_score"), 3);
}

TEST_F(Celebration, PicturesFollowTheLanguage) {
    struct Case {
        const char* language;
        const char* background;
        const char* freeDiamond;
    };
    // Only the exact value "English" selects the English pictures. An empty or lowercase value
    // gets the same ones as Arabic.
    const Case cases[] = {{"English", "GUI/EnfinishScreenBG", "IAP/EnFreeVideoFace"},
                          {"Arabic", "GUI/finishScreenBG", "IAP/FreeVideoFace"},
                          {"", "GUI/finishScreenBG", "IAP/FreeVideoFace"},
                          {"english", "GUI/finishScreenBG", "IAP/FreeVideoFace"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        prefs.setString("Language", c.language);
        buildHud();
        showResults();
        frames(1);
        engine::SceneObject& screen = obj("FinishScreen");
        EXPECT_EQ(sprite(&screen), c.background);
        EXPECT_EQ(sprite(screen.child(StarsPopulater::kFreeDiamondChild)), c.freeDiamond);
    }
}

}  // namespace

namespace {

// After the buttons appear: the title says how it went, and "Next" is there only when the next
// level was opened (a star won), loading it when clicked.
TEST_F(Celebration, TheTitleFollowsTheStarsAndNextShowsOnlyWhenTheNextLevelIsOpen) {
    struct Case {
        float money;
        int stars;
        bool next;
    };
    for (const Case c : {Case{0.0f, 0, false}, Case{72.0f, 1, true}, Case{100.0f, 3, true}}) {
        SCOPED_TRACE(c.stars);
        // Removes what the previous case saved, so that an open next level comes from this case's
        // own win.
        prefs.deleteAll();
        // A stub is enough as the target of "Next"; its marker object stands in for the level's
        // content.
        world.registerScene(3, "HummusRestLevel2", [](engine::World& w) { w.createObject("Level2Marker"); });
        loadLevel(design(100.0f));
        MoneyCollected::Money = c.money;
        // After the buttons appear at 5 s but before the game stops itself at 5.5 s.
        seconds(5.1f);
        ASSERT_TRUE(active("FinishMenuButton"));
        EXPECT_EQ(sprite(&obj("FinishTitle")), "GUI/ResultsTitle" + std::to_string(c.stars));
        EXPECT_EQ(active("FinishNextButton"), c.next);
        if (!c.next) continue;
        // Stops the game as the timeline would shortly after, to show that "Next" still loads its
        // level then.
        world.setTimeScale(0.0f);
        ASSERT_TRUE(world.click(obj("FinishNextButton")));
        frames(1);
        EXPECT_EQ(world.sceneName(), "HummusRestLevel2");
    }
}

}  // namespace

#include "scenes/GrillLevelScene.h"

namespace {

// The last levels of each restaurant: winning level 39 opens level 40 and "Next" goes there;
// winning level 40 opens nothing and shows no "Next". Scenes 2-41 and 43-82 are the levels.
TEST_F(Celebration, NextLeadsFromLevel39ToLevel40AndNotPastTheLastLevel) {
    struct Case {
        const char* restaurant;
        int firstScene;  // the scene number of level 1
        void (*build)(engine::World&, const levels::LevelDesign&);
        int level;
        bool next;
    };
    const Case cases[] = {{"HummusRestLevel", 2, scenes::buildHummusLevel, 39, true},
                          {"HummusRestLevel", 2, scenes::buildHummusLevel, 40, false},
                          {"MashawiRestLevel", 43, scenes::buildGrillLevel, 39, true},
                          {"MashawiRestLevel", 43, scenes::buildGrillLevel, 40, false}};
    for (const Case& c : cases) {
        const std::string name = c.restaurant + std::to_string(c.level);
        SCOPED_TRACE(name);
        prefs.deleteAll();
        // Both levels are registered in every case, because "Next" on level 39 needs level 40 to
        // exist.
        for (int level : {39, 40}) {
            levels::LevelDesign d = design(100.0f);
            d.restaurant = c.restaurant;
            d.level = level;
            // The scene number counts from level 1: 2 + 40 - 1 = 41 and 43 + 40 - 1 = 82. The case
            // and the design are captured by value because the builder runs after this loop
            // iteration, when the local design is gone.
            world.registerScene(c.firstScene + level - 1, c.restaurant + std::to_string(level),
                                [c, d](engine::World& w) { c.build(w, d); });
        }
        // Level 40 starts out opened, as if 39 had been won. The check of its key below therefore
        // proves a new unlock only in the level 39 cases.
        if (c.level == 40) prefs.setInt(c.restaurant + std::string("40"), 1);
        world.loadScene(name);
        MoneyCollected::Money = 100.0f;
        seconds(5.1f);
        ASSERT_TRUE(active("FinishMenuButton"));
        EXPECT_EQ(prefs.getInt(c.restaurant + std::string("40")), 1);
        // Asks whether the key exists, not for its value, so even a stored 0 for a level 41 would
        // fail.
        EXPECT_FALSE(prefs.hasKey(c.restaurant + std::string("41")));
        EXPECT_EQ(active("FinishNextButton"), c.next);
        if (!c.next) continue;
        world.setTimeScale(0.0f);
        ASSERT_TRUE(world.click(obj("FinishNextButton")));
        frames(1);
        EXPECT_EQ(world.sceneName(), c.restaurant + std::string("40"));
    }
}

}  // namespace
