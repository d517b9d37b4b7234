#include "scenes/Scenes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "scenes/DemoScene.h"

void registerGameScenes(engine::World& world, engine::Console* console) {
    // Scene 0 is the demo until the world map takes its place.
    world.registerScene(0, "Demo", buildDemoScene);
    registerDemoClassValues();
}

void onFocusLost(engine::World& world) {
    if (world.timeScale() == 0) return;  // already stopped (paused, or the results are up)
    if (engine::SceneObject* pause = world.find("PauseButton")) world.click(*pause);
}
