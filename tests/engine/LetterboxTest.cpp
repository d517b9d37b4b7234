// The window's 16:9 play area and its mapping to world units, at any size and pixel density.
#include <gtest/gtest.h>

#include "engine/host/Letterbox.h"

using engine::Letterbox;
using engine::Vec2;
using engine::ViewInsets;

TEST(Letterbox, KeepsTheViewAtAnySizeAndDensityAndPutsTheBarsOutside) {
    struct Case {
        const char* name;
        int windowW, windowH, outputW, outputH;
        engine::Renderer::Viewport view;
        ViewInsets keepClear{};
    };
    const Case cases[] = {
        {"exactly 16:9", 1280, 720, 1280, 720, {0, 0, 1280, 720}},
        {"wide: bars left and right", 1600, 720, 1600, 720, {160, 0, 1280, 720}},
        {"tall: bars top and bottom", 1280, 1000, 1280, 1000, {0, 140, 1280, 720}},
        {"high density: twice the pixels", 800, 600, 1600, 1200, {0, 150, 1600, 900}},
        {"a phone across, three pixels a point", 844, 390, 2532, 1170, {226, 0, 2080, 1170}},
        // A phone's safe area: the view keeps clear of the notch and the rounded corners.
        {"a notch within the bars changes nothing", 844, 390, 2532, 1170, {226, 0, 2080, 1170}, {47, 0, 47, 0}},
        {"the home bar along the bottom is kept clear too", 844, 390, 2532, 1170, {282, 0, 1968, 1107}, {47, 0, 47, 21}},
        {"a notch over a 16:9 screen's edge", 800, 450, 800, 450, {40, 3, 760, 427}, {40, 0, 0, 20}},
        {"a notch wider than a bar moves the view aside", 1600, 720, 1600, 720, {320, 0, 1280, 720}, {320, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Letterbox box = Letterbox::fit(c.windowW, c.windowH, c.outputW, c.outputH, c.keepClear);
        EXPECT_EQ(box.view.x, c.view.x);
        EXPECT_EQ(box.view.y, c.view.y);
        EXPECT_EQ(box.view.w, c.view.w);
        EXPECT_EQ(box.view.h, c.view.h);
        // The view's centre is the world's origin, and world points come back where they were.
        Vec2 p;
        EXPECT_TRUE(box.toWorld((c.view.x + c.view.w / 2.0f) * c.windowW / c.outputW,
                                (c.view.y + c.view.h / 2.0f) * c.windowH / c.outputH, p));
        EXPECT_NEAR(p.x, 0, 0.05f);
        EXPECT_NEAR(p.y, 0, 0.05f);
        for (Vec2 world : {Vec2{-17, 9}, Vec2{12.5f, -8}}) {
            const Vec2 w = box.toWindow(world);
            ASSERT_TRUE(box.toWorld(w.x, w.y, p));
            EXPECT_NEAR(p.x, world.x, 0.01f);
            EXPECT_NEAR(p.y, world.y, 0.01f);
        }
        // Lengths too: the view's height across the window is the world's 20 units.
        const Vec2 top = box.toWindow({0, 10}), bottom = box.toWindow({0, -10});
        EXPECT_NEAR(box.toWorldLength(bottom.y - top.y), 20.0f, 0.01f);
    }
    // A press on a bar is outside the game.
    Vec2 p;
    EXPECT_FALSE(Letterbox::fit(1600, 720, 1600, 720).toWorld(80, 360, p));
    EXPECT_FALSE(Letterbox::fit(1280, 1000, 1280, 1000).toWorld(640, 990, p));
    EXPECT_FALSE(Letterbox{}.toWorld(1, 1, p)) << "before the first frame nothing maps";
}
