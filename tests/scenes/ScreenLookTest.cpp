// What the player sees, checked on pixels of real scenes drawn by the software renderer.
#include <gtest/gtest.h>

#include "engine/MemoryPrefStore.h"
#include "engine/Renderer.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "scenes/Scenes.h"

namespace {

// Adds the three colour channels and leaves out alpha; good for comparing two pixels, not a
// measure of perceived light.
int brightness(const engine::Canvas::Rgba& p) { return p.r + p.g + p.b; }

TEST(ScreenLook, TheMapDimsBehindAnOpenRestaurantWindowOnItsFirstFrame) {
    engine::MemoryPrefStore prefs;
    prefs.setString("Language", "English");
    engine::TtfTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    registerGameScenes(world, nullptr);
    world.loadScene(0);
    engine::Canvas canvas(1920, 1080);
    engine::Renderer renderer(canvas.renderer(), text);
    world.frame(1.0f / 60.0f);
    renderer.draw(world);
    // Read before the tap, since the second draw goes to the same canvas.
    const int before = brightness(canvas.pixel(100, 900));  // grass, far from the window
    world.pointerDown(world.find("FalafelRest")->position());
    world.frame(1.0f / 60.0f);
    world.pointerUp();
    // The press and the release get a frame each; the dim must be there after this one, with no
    // further frame to settle.
    world.frame(1.0f / 60.0f);
    ASSERT_TRUE(world.find("FalafelRestDim"));
    renderer.draw(world);
    // More than a quarter of the light must go: from 300, the pixel has to fall below 225.
    EXPECT_LT(brightness(canvas.pixel(100, 900)), before * 3 / 4);
}

}  // namespace
