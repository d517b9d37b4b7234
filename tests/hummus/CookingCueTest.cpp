// The fryer and the tea pots show how far their cooking has come and say when it is done: a
// ring that fills, then a tick and the ready sound, once per cooking.
#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "hummus/CookingCue.h"
#include "tests/hummus/HummusLevelFixture.h"

namespace {

TEST(CookingCueRing, FillsInTwelfthsOverTheCooking) {
    struct Case {
        float elapsed, duration;
        int step;
    };
    const Case cases[] = {{0.0f, 10.0f, 1}, {0.01f, 10.0f, 1}, {0.9f, 10.0f, 2},  {5.0f, 10.0f, 6},
                          {9.99f, 10.0f, 12}, {10.0f, 10.0f, 12}, {30.0f, 10.0f, 12}, {1.0f, 0.0f, 12}};
    for (const Case& c : cases)
        EXPECT_EQ(CookingCue::stepFor(c.elapsed, c.duration), c.step) << c.elapsed << " of " << c.duration;
}

class CookingCueLevel : public fktest::HummusLevelTest {
protected:
    CookingCue& cueOf(const char* station) {
        engine::SceneObject& s = obj(station);
        for (engine::SceneObject* child : s.children())
            if (auto* cue = child->getComponent<CookingCue>()) return *cue;
        ADD_FAILURE() << station << " has no cue";
        static CookingCue none;
        return none;
    }
    static bool shown(const engine::ObjectRef& part) {
        const engine::SceneObject* o = part.get();
        return o && o->activeInHierarchy();
    }
};

TEST_F(CookingCueLevel, TheFryerFillsItsRingThenTicksAndRingsOnce) {
    prefs.setInt("FalafelPlace", 2);  // 7 seconds of frying
    load(crowd(1));
    frames(1);
    CookingCue& cue = cueOf("FalafelFryer");
    EXPECT_FALSE(shown(cue.track)) << "quiet while the fryer waits";
    EXPECT_FALSE(cue.ring->object().activeInHierarchy());

    tap(obj("FalafelFryer").position());
    seconds(3.2f);
    EXPECT_TRUE(shown(cue.track));
    EXPECT_FALSE(shown(cue.tick));
    EXPECT_EQ(cue.ringStep, 6) << "3.2 of 7 s: past five twelfths";
    EXPECT_EQ(cue.readySound->playCount(), 0);

    seconds(3.9f);
    EXPECT_TRUE(shown(cue.tick)) << "done";
    EXPECT_FALSE(shown(cue.track));
    EXPECT_EQ(cue.ringStep, CookingCue::kRingSteps);
    seconds(CookingCue::kReadySeconds);
    EXPECT_EQ(cue.readySound->playCount(), 1) << "once per frying";
    EXPECT_FALSE(cue.ring->object().activeInHierarchy()) << "gone after the tick";

    // A second frying starts its ring from the beginning.
    tap(obj("FalafelFryer").position());
    seconds(0.5f);
    EXPECT_EQ(cue.ringStep, 1);
}

TEST_F(CookingCueLevel, ATeaPotRingsWhenItsCupIsFull) {
    prefs.setInt("TeaCups", 1);  // brews by itself, 9 s, then pours for 2
    load(crowd(1));
    CookingCue& cue = cueOf("TeaPot1");
    seconds(2.5f);  // the pot starts two seconds in
    EXPECT_TRUE(shown(cue.track));
    seconds(6.0f);
    EXPECT_EQ(cue.ringStep, 8) << "6.5 of 11 s: past seven twelfths";
    seconds(5.0f);
    EXPECT_TRUE(shown(cue.tick));
    EXPECT_EQ(cue.readySound->playCount(), 1);
}

}  // namespace
