#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/DemoScene.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusLevels.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"

void registerGameScenes(engine::World& world, engine::Console* console) {
    world.registerScene(scenes::kWorldMapScene, scenes::kWorldMapName, scenes::buildWorldMap);
    world.registerScene(scenes::kHummusMenuScene, scenes::kHummusMenuName, scenes::buildHummusMenu);
    scenes::registerHummusLevels(world);
    world.registerScene(scenes::kGrillMenuScene, scenes::kGrillMenuName, scenes::buildGrillMenu);
    // The engine's demo, kept for its console script.
    world.registerScene(99, "Demo", buildDemoScene);
    registerDemoClassValues();
}
