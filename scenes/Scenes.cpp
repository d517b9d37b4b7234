#include "scenes/Scenes.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Console.h"
#include "scenes/DemoScene.h"
#include "scenes/HummusLevels.h"

void registerGameScenes(engine::World& world, engine::Console* console) {
    // Scene 0 is the demo until the world map takes its place.
    world.registerScene(0, "Demo", buildDemoScene);
    registerDemoClassValues();
    scenes::registerHummusLevels(world);
    if (!console) return;
    console->registerCommand("design", [](engine::Console& c, const engine::Console::Args& a) {
        if (a.size() != 1) throw engine::ConsoleError("usage: design FILE");
        std::string error;
        if (!scenes::loadDesignScene(c.world(), a[0], error)) throw engine::ConsoleError(error);
        c.runFrames(1);
    });
}

void onFocusLost(engine::World& world) {
    if (world.timeScale() == 0) return;  // already stopped (paused, or the results are up)
    if (engine::SceneObject* pause = world.find("PauseButton")) world.click(*pause);
}
