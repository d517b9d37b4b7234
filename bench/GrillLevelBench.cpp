// A busy grill level frame: 12 customers in the design, 4 of them seated and waiting, the clock
// running and cash piles on the counter, and the whole upgraded grill working: skewers on the
// four meat places and vegetables on the three vegetable places cooking under their steam, a
// plate on each of the four plate places, cola cups poured and a plate held by the pointer.
// Logic microseconds per frame and heap allocations per steady-state frame; then the same level
// drawn at 1920x1080 with the software renderer.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/TtfTextService.h"
#include "engine/host/Canvas.h"
#include "engine/World.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/destroyMet.h"
#include "results/CheckMoney.h"
#include "scenes/GrillLevelScene.h"
#include "tests/support/TestWorld.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

levels::LevelDesign busyGrillLevel() {
    levels::LevelDesign d;
    d.restaurant = "MashawiRestLevel";
    d.level = 20;
    d.clockSeconds = 100000;
    d.moneyGoal = 500;
    for (int i = 0; i < 12; ++i) {
        levels::CustomerDesign c;
        c.order = {113, 10, i % 2 ? 341 : -3};
        c.patience = 100000;
        c.look = "m5H";
        d.customers.push_back(c);
    }
    return d;
}

void tapAt(engine::World& world, engine::Vec2 at) {
    world.pointerDown(at);
    world.frame(kFrame);
    world.pointerUp();
    world.frame(kFrame);
}

// Every grill place and plate place full; the items and their steam kept going.
void makeGrillBusy(engine::World& world) {
    for (const char* d : {"Kebab", "Koftah", "Sheesh", "Kebab", "OnionsPlate", "PeppersPlate", "TomatoPlate"})
        tapAt(world, world.find(d)->position());
    for (int i = 0; i < 4; ++i) tapAt(world, world.find("Plates")->position());
    // Above the spout, clear of the cups it pours.
    for (int i = 0; i < 2; ++i) tapAt(world, world.find("Pepsi")->position() + engine::Vec2{0.0f, 0.8f});
    world.forEachObject([](engine::SceneObject& o) {
        if (auto* item = o.getComponent<destroyMet>()) item->cookingTime = 100000;
        if (auto* s = o.getComponent<MashawiInsStick>())
            s->cookingTime1 = s->cookingTime2 = s->cookingTime3 = s->cookingTime4 = 100000;
        if (auto* v = o.getComponent<MashawiInsVeg>()) v->cookingTime1 = v->cookingTime2 = v->cookingTime3 = 100000;
    });
    world.pointerDown(world.find("Plate (1)")->position());
}

void setBusyGrillKeys(engine::PrefStore& prefs) {
    prefs.setInt("MangalMLevel", 3);
    prefs.setInt("MangalVLevel", 2);
    prefs.setInt("PlateLevel", 3);
    prefs.setInt("MashawiRestLevelLastUnlocked", 20);
}

void startBusyGrillLevel(engine::World& world) {
    const levels::LevelDesign design = busyGrillLevel();
    world.loadSceneWith(62, "MashawiRestLevel20", [&](engine::World& w) { scenes::buildGrillLevel(w, design); });
    for (int i = 0; i < 60 * 10; ++i) world.frame(kFrame);  // four customers seated
    const engine::SceneObject* coins = world.findAny("Customer1")->getComponent<MashawiRestaurantCustomer>()->Coins.get();
    for (int i = 0; coins && i < 4; ++i)
        world.instantiate(*coins, {-12.0f + 8.0f * static_cast<float>(i), 4.3f}).getComponent<CheckMoney>()->totalMoney = 30;
    makeGrillBusy(world);
    for (int i = 0; i < 120; ++i) world.frame(kFrame);  // steady state
}

void BM_BusyGrillLevelFrame(benchmark::State& state) {
    fktest::TestPrefs prefs;
    setBusyGrillKeys(prefs);
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    startBusyGrillLevel(world);

    int seated = 0;
    for (int i = 1; i <= 12; ++i)
        seated += world.findAny("Customer" + std::to_string(i))->getComponent<MashawiRestaurantCustomer>()->isSeated;
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = fkbench::allocations();
        world.frame(kFrame);
        allocs += fkbench::allocations() - before;
        ++frames;
    }
    int items = 0, plates = 0;
    world.forEachObject([&](engine::SceneObject& o) {
        items += o.getComponent<destroyMet>() != nullptr;
        plates += o.name.rfind("Plate (", 0) == 0 || o.name == "ColaCup(Clone)";
    });
    state.counters["seated"] = seated;
    state.counters["items"] = items;
    state.counters["plates_and_cups"] = plates;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyGrillLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_DrawBusyGrillLevel1920x1080(benchmark::State& state) {
    fktest::TestPrefs prefs;
    setBusyGrillKeys(prefs);
    engine::TtfTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    startBusyGrillLevel(world);
    engine::Canvas canvas(1920, 1080);
    engine::Renderer renderer(canvas.renderer(), text);
    for (int i = 0; i < 90; ++i) {  // warm the caches, as a player's first second does
        world.frame(kFrame);
        renderer.draw(world);
    }
    for (auto _ : state) {
        world.frame(kFrame);
        renderer.draw(world);
    }
}
BENCHMARK(BM_DrawBusyGrillLevel1920x1080)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
