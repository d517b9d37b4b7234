// The game with the engine's demo scene (scene 99, "Demo") added, for the console and window
// scripts and the console tests that exercise every command against it.
#include "app/GameMain.h"
#include "engine/World.h"
#include "scenes/Scenes.h"
#include "tests/demo/DemoScene.h"

namespace {

void registerGameAndDemo(engine::World& world, engine::Console* console) {
    registerGameScenes(world, console);
    world.registerScene(kDemoScene, "Demo", buildDemoScene);
    registerDemoClassValues();
}

}  // namespace

int main(int argc, char** argv) { return runGame(argc, argv, registerGameAndDemo); }
