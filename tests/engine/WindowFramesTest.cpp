// The window's own frame pacing, for displays whose vsync is missing or only claimed, and its
// record of what real frames cost.
#include <gtest/gtest.h>

#include "engine/host/FramePacer.h"
#include "engine/host/FrameTimes.h"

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

TEST(FrameTimes, SummarisesTheMedianAndTheSlowFramesOfEachPhase) {
    engine::FrameTimes times;
    EXPECT_EQ(times.summary(), "");
    // 100 frames: logic 1..100 us, drawing twice that, present 5 us; then the ring wraps and
    // keeps only the latest frames.
    for (int i = 1; i <= 100; ++i) times.add(i * 1e-6, 2 * i * 1e-6, 5e-6);
    EXPECT_EQ(times.summary(),
              "100 frames; logic p50 51 us, p95 96 us; drawing p50 102 us, p95 192 us; present p50 5 us, p95 5 us");
    for (size_t i = 0; i < engine::FrameTimes::kFrames; ++i) times.add(7e-6, 7e-6, 7e-6);
    EXPECT_EQ(times.frames(), 100 + engine::FrameTimes::kFrames);
    EXPECT_NE(times.summary().find("logic p50 7 us, p95 7 us"), std::string::npos);
}
