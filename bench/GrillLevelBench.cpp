// A busy grill level frame: 12 customers in the design, 4 of them seated and waiting, the clock
// running and cash piles on the counter, and the whole upgraded grill working: skewers on the
// four meat places and vegetables on the three vegetable places cooking under their steam, a
// plate on each of the four plate places, cola cups poured and a plate held by the pointer.
// Logic microseconds per frame and heap allocations per steady-state frame, with warm and cold
// caches; then the same level drawn at 1920x1080 with the software renderer.
#include <benchmark/benchmark.h>

#include "bench/BusyLevel.h"
#include "engine/SceneObject.h"
#include "grill/MashawiInsStick.h"
#include "grill/MashawiInsVeg.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/destroyMet.h"
#include "scenes/GrillLevelScene.h"

namespace {

using fkbench::run;
using fkbench::tapAt;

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

// Loads the busy level into `world` (with the grill upgraded) and runs it into its steady state.
void startBusyGrillLevel(engine::World& world) {
    world.prefs().setInt("MangalMLevel", 3);
    world.prefs().setInt("MangalVLevel", 2);
    world.prefs().setInt("PlateLevel", 3);
    world.prefs().setInt("MashawiRestLevelLastUnlocked", 20);
    const levels::LevelDesign design = busyGrillLevel();
    world.loadSceneWith(62, "MashawiRestLevel20", [&](engine::World& w) { scenes::buildGrillLevel(w, design); });
    run(world, 60 * 10);  // four customers seated
    fkbench::putCashPiles(world, world.findAny("Customer1")->getComponent<MashawiRestaurantCustomer>()->Coins.get());
    makeGrillBusy(world);
    run(world, 120);  // steady state
}

void BM_BusyGrillLevelFrame(benchmark::State& state) {
    fkbench::LogicWorld b;
    engine::World& world = b.world;
    startBusyGrillLevel(world);

    int seated = 0;
    for (int i = 1; i <= 12; ++i)
        seated += world.findAny("Customer" + std::to_string(i))->getComponent<MashawiRestaurantCustomer>()->isSeated;
    fkbench::timeLogicFrames(state, world);
    int items = 0, plates = 0;
    world.forEachObject([&](engine::SceneObject& o) {
        items += o.getComponent<destroyMet>() != nullptr;
        plates += o.name.rfind("Plate (", 0) == 0 || o.name == "ColaCup(Clone)";
    });
    state.counters["seated"] = seated;
    state.counters["items"] = items;
    state.counters["plates_and_cups"] = plates;
}
BENCHMARK(BM_BusyGrillLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyGrillLevelFrameColdCaches(benchmark::State& state) {
    fkbench::LogicWorld b;
    startBusyGrillLevel(b.world);
    fkbench::timeColdLogicFrames(state, b.world);
}
BENCHMARK(BM_BusyGrillLevelFrameColdCaches)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawBusyGrillLevel1920x1080(benchmark::State& state) {
    fkbench::DrawWorld b;
    startBusyGrillLevel(b.world);
    fkbench::timeDrawnFrames(state, b.world, b.text);
}
BENCHMARK(BM_DrawBusyGrillLevel1920x1080)->ArgName("onlyChanged")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DrawBusyGrillLevelFurnished1920x1080(benchmark::State& state) {
    fkbench::DrawWorld b;
    fkbench::furnish(b.world, "Mashawi");
    startBusyGrillLevel(b.world);
    fkbench::timeDrawnFrames(state, b.world, b.text);
}
BENCHMARK(BM_DrawBusyGrillLevelFurnished1920x1080)->ArgName("onlyChanged")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
