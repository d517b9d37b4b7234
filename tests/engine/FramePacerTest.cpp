// The window's own frame pacing, for displays whose vsync is missing or only claimed.
#include <gtest/gtest.h>

#include "engine/host/FramePacer.h"

TEST(FramePacer, PacesItselfUnlessPresentingReallyWaitsForTheDisplay) {
    constexpr double kFrame = 1.0 / 60;
    struct Case {
        const char* name;
        bool vsyncClaimed;
        double presentTakes;  // how long each frame's present keeps the game
        bool paces;
    };
    const Case cases[] = {
        {"no vsync claimed", false, 0.001, true},
        {"vsync claimed and real", true, kFrame, false},
        {"vsync claimed but presents return at once", true, 0.001, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::FramePacer pacer(kFrame, c.vsyncClaimed);
        double now = 0, waited = 0;
        int found = 0;
        for (int frame = 0; frame < 120; ++frame) {
            now += 0.002 + c.presentTakes;  // logic and drawing, then the present
            const double wait = pacer.afterPresent(now);
            found += pacer.justFoundFakeVsync();
            if (frame >= 60) waited += wait;
            now += wait;
        }
        EXPECT_EQ(pacer.pacing(), c.paces);
        EXPECT_EQ(found, c.vsyncClaimed && c.paces ? 1 : 0);
        // Paced frames start one interval apart; vsync-paced ones are not held at all.
        if (c.paces) EXPECT_NEAR(waited / 60, kFrame - 0.002 - c.presentTakes, 1e-6);
        else EXPECT_EQ(waited, 0);
    }
}

TEST(FramePacer, AStallRestartsThePaceInsteadOfRushingToCatchUp) {
    constexpr double kFrame = 1.0 / 60;
    engine::FramePacer pacer(kFrame, false);
    double now = 0;
    for (int frame = 0; frame < 10; ++frame) now += 0.001 + pacer.afterPresent(now + 0.001);
    now += 0.5;  // a scene load
    EXPECT_NEAR(pacer.afterPresent(now), kFrame, 1e-9) << "the next frame comes one interval later";
    EXPECT_NEAR(pacer.afterPresent(now + kFrame + 0.004), kFrame - 0.004, 1e-9);
}
