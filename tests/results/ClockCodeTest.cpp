// The level clock: its upgrade bonus by name, the gauge, the time-out.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "results/ClockCode.h"
#include "tests/support/TestWorld.h"

using namespace fktest;

namespace {

class Clock : public WorldTest {
protected:
    ClockCode* clock = nullptr;
    engine::Image* gauge = nullptr;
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
    const std::pair<const char*, float> cases[] = {
        {"Image (1)", 127}, {"MashawiLevTime", 124}, {"Image", 120}, {"Clock", 120}};
    for (const auto& [name, base] : cases) {
        ClockCode::clockTimeOut = true;
        make(name, 120);
        EXPECT_FLOAT_EQ(clock->baseTime, base) << name;
        EXPECT_FALSE(ClockCode::clockTimeOut) << "cleared on creation";
    }
}

TEST_F(Clock, GaugeEmptiesAndTheTimeOutStays) {
    prefs.setFloat("HumLevTime", 7);
    make("Image (1)", 120);
    frames(60 * 63 + 30);  // 63.5 s
    EXPECT_NEAR(gauge->fillAmount, 0.5f, 1e-3f);
    EXPECT_FALSE(ClockCode::clockTimeOut);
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
