// The level clock: its upgrade bonus by name, the gauge, the time-out.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/SceneObject.h"
#include "results/ClockCode.h"
#include "results/ClockSeconds.h"
#include "engine/Audio.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"

using namespace fktest;

namespace {

// Runs the level clock at 60 frames a second and checks its starting time, its gauge, the shared
// time-out flag and the number shown over it. The name of the clock's object decides which saved
// upgrade bonus it gets. Bonuses have to be saved before make() is called, because the tests read
// the finished base time straight after it, without a frame. The last test builds its own scene,
// since it also needs the label and the warning sound.
class Clock : public WorldTest {
protected:
    ClockCode* clock = nullptr;
    engine::Image* gauge = nullptr;
    // Each call points clock and gauge at the newly built objects, so a test can loop over several
    // clocks.
    void make(const std::string& name, float seconds) {
        scene([&](engine::World& w) {
            engine::SceneObject& o = w.createObject(name);
            gauge = o.addComponent<engine::Image>();
            clock = o.addComponent<ClockCode>();
            clock->ClockTimer = gauge;
            clock->time = seconds;
        });
    }
};

TEST_F(Clock, UpgradeBonusGoesOnlyToTheRestaurantsOwnClock) {
    prefs.setFloat("HumLevTime", 7);
    prefs.setFloat("MashawiLevTime", 4);
    // Both bonuses are saved for every case, so a clock picking the wrong one would show: 120 + 7
    // = 127, 120 + 4 = 124, and 120 for names that match neither.
    const std::pair<const char*, float> cases[] = {
        {"Image (1)", 127}, {"MashawiLevTime", 124}, {"Image", 120}, {"Clock", 120}};
    for (const auto& [name, base] : cases) {
        // Raised first, so that finding it false afterwards proves the new clock cleared it.
        ClockCode::clockTimeOut = true;
        make(name, 120);
        EXPECT_FLOAT_EQ(clock->baseTime, base) << name;
        EXPECT_FALSE(ClockCode::clockTimeOut) << "cleared on creation";
    }
}

// A save can hold what no upgrade gives: the clock still counts a level that ends.
TEST_F(Clock, ASavedBonusThatNoUpgradeGivesAddsNothing) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    for (const float saved : {inf, -inf, std::nanf(""), -50.0f}) {
        prefs.loadFromFile("HumLevTime", saved);
        make("Image (1)", 120);
        EXPECT_EQ(clock->baseTime, 120.0f) << saved;
        // One second more than the 120 the clock should have. With an infinite or NaN base time
        // the countdown would never get to 0.
        frames(60 * 121);
        EXPECT_TRUE(ClockCode::clockTimeOut) << saved;
        EXPECT_EQ(gauge->fillAmount, 0.0f) << saved;
    }
    // Floats near 3e9 are 256 apart, so adding 120 seconds or taking off one frame changes
    // nothing: the base stays 3e9 and the gauge full.
    prefs.loadFromFile("HumLevTime", 3e9f);
    make("Image (1)", 120);
    frames(1);
    EXPECT_FLOAT_EQ(clock->baseTime, 3e9f) << "a large bonus is a bonus";
    EXPECT_FLOAT_EQ(gauge->fillAmount, 1.0f);
}

TEST_F(Clock, GaugeEmptiesAndTheTimeOutStays) {
    prefs.setFloat("HumLevTime", 7);
    make("Image (1)", 120);
    // The base is 120 + 7 = 127 s, so 63.5 s is exactly half of it.
    frames(60 * 63 + 30);  // 63.5 s
    EXPECT_NEAR(gauge->fillAmount, 0.5f, 1e-3f);
    EXPECT_FALSE(ClockCode::clockTimeOut);
    // 127.5 s in all, half a second past the end.
    frames(60 * 64);
    EXPECT_TRUE(ClockCode::clockTimeOut);
    EXPECT_LT(clock->time, 0.0f) << "keeps counting below 0";
    EXPECT_EQ(gauge->fillAmount, 0.0f);
    const float t = clock->time;
    world.setTimeScale(0);
    frames(30);
    EXPECT_EQ(clock->time, t) << "stands still at time scale 0";
    EXPECT_TRUE(ClockCode::clockTimeOut);
}

}  // namespace

namespace {

// The number over the dial: whole seconds rounded up, red and one low-time cue in the last ten.
TEST_F(Clock, TheDialShowsTheSecondsLeftAndWarnsOnceWhenTimeRunsLow) {
    ClockSeconds* shown = nullptr;
    engine::AudioSource* cue = nullptr;
    scene([&](engine::World& w) {
        engine::SceneObject& o = w.createObject("Image (1)");
        gauge = o.addComponent<engine::Image>();
        clock = o.addComponent<ClockCode>();
        clock->ClockTimer = gauge;  // a clock without its gauge is a wiring fault (asserted)
        clock->time = 12.0f;
        engine::SceneObject& n = w.createObject("ClockSeconds", &o);
        n.addComponent<engine::Text>("", 0.8f);
        shown = n.addComponent<ClockSeconds>();
        shown->clock = clock;
        cue = w.createObject("LowTimeSound").addComponent<engine::AudioSource>("LowTime");
        shown->lowTimeSound = cue;
    });
    const auto label = [&] { return shown->object().getComponent<engine::Text>(); };
    frames(1);
    EXPECT_EQ(label()->text(), "12");
    constexpr float inf = std::numeric_limits<float>::infinity();
    // Fractions round up, and negative times and NaN show 0. 2147483520 is the largest float an
    // int can hold; anything above stops at INT_MAX, because converting it directly would be
    // undefined.
    const std::pair<float, int> cases[] = {{11.01f, 12}, {10.0f, 10}, {0.4f, 1}, {0.0f, 0}, {-3.0f, 0},
                                           {2147483520.0f, 2147483520}, {3e9f, INT_MAX}, {inf, INT_MAX},
                                           {-inf, 0}, {std::nanf(""), 0}};
    for (const auto& [time, seconds] : cases) EXPECT_EQ(ClockSeconds::shownSeconds(time), seconds) << time;
    frames(60);  // 11 s left
    EXPECT_EQ(cue->playCount(), 0);
    // Green is high in the normal colour and low in red, so this one channel tells them apart.
    EXPECT_GT(label()->color.g, 0.9f);
    // 126 frames, or 2.1 s, have now run, which leaves 9.9 s.
    frames(65);  // below 10 s
    EXPECT_EQ(cue->playCount(), 1);
    EXPECT_LT(label()->color.g, 0.5f);
    frames(300);
    EXPECT_EQ(cue->playCount(), 1) << "the cue plays once";
    EXPECT_EQ(label()->text(), "5");  // 4.9 s left
}

}  // namespace
