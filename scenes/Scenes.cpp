#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/DemoScene.h"
#include "scenes/HummusLevels.h"

void registerGameScenes(engine::World& world, engine::Console* console) {
    // Scene 0 is the demo until the world map takes its place.
    world.registerScene(0, "Demo", buildDemoScene);
    registerDemoClassValues();
    scenes::registerHummusLevels(world);
}
