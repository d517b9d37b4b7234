#include "scenes/Scenes.h"

#include "core/SaveWarning.h"
#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ArabicShaper.h"
#include "engine/Console.h"
#include "grill/GrillClassValues.h"
#include "hummus/HummusClassValues.h"
#include "monetization/DesktopMonetization.h"
#include "results/ResultsClassValues.h"
#include "scenes/DemoScene.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusLevels.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"
#include "text/Language.h"

void registerGameScenes(engine::World& world, engine::Console* console) {
    world.addToEveryScene([](engine::World& w) {
        SaveWarning::build(w, text::isEnglish(text::storedLanguage(w.prefs()))
                                  ? "Your progress cannot be saved right now"
                                  : engine::shapeArabic("لا يمكن حفظ تقدمك الآن"));
    });
    world.registerScene(scene::kWorldMap, scenes::kWorldMapName, scenes::buildWorldMap);
    world.registerScene(scene::kHummusMenu, scenes::kHummusMenuName, scenes::buildHummusMenu);
    world.registerScene(scene::kGrillMenu, scenes::kGrillMenuName, scenes::buildGrillMenu);
    // The engine's demo, kept for its console script.
    world.registerScene(99, "Demo", buildDemoScene);
    registerDemoClassValues();
    registerResultsClassValues();
    registerHummusClassValues();
    registerGrillClassValues();
    scenes::registerHummusLevels(world);
    monetization::installDesktopMonetization(world, console);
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
