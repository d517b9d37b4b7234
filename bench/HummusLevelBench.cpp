// A busy hummus level frame: 12 customers in the design, 4 of them seated and waiting, the clock
// running and cash piles on the counter, and the whole kitchen working: every place holding its
// product or portion, the fryer frying, the three tea pots brewing and a product held by the
// pointer. Logic microseconds per frame and heap allocations per steady-state frame, with the
// caches warm from the frame before (the hot loop) and cold (as in a window, where drawing a
// frame pushes the logic's data out of the caches in between).
#include <benchmark/benchmark.h>

#include "bench/BusyLevel.h"
#include "engine/SceneObject.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "scenes/HummusLevelScene.h"

namespace {

using fkbench::kFrame;
using fkbench::run;
using fkbench::tap;

levels::LevelDesign busyLevel() {
    levels::LevelDesign d;
    d.restaurant = "HummusRestLevel";
    d.level = 12;
    d.clockSeconds = 100000;
    d.moneyGoal = 500;
    for (int i = 0; i < 12; ++i) {
        levels::CustomerDesign c;
        c.order = {4, 25, i % 2 ? 7 : -3};
        c.patience = 100000;
        c.look = i % 2 ? "w3H" : "m5H";
        c.isMale = i % 2 == 0;
        d.customers.push_back(c);
    }
    return d;
}

// Before the pots start by themselves: a stove level outside 0 to 3 leaves the brewing time as
// it is, so a long one set by hand keeps the pots brewing for the whole run.
void keepPotsBrewing(engine::World& world) {
    world.find("TeaStove")->getComponent<TeaStove>()->processTime = 100000;
    world.prefs().setInt("TeaCups", 99);
}

// Every place full, the fryer kept frying, a product held by the pointer.
void makeKitchenBusy(engine::World& world) {
    for (const char* pile : {"AllBread", "AllBreadHamam", "HummusContainer"})
        for (int i = 0; i < 3; ++i) tap(world, pile);
    tap(world, "FalafelFryer");
    run(world, 60 * 5);  // three portions, pots brewing
    world.find("FalafelFryer")->getComponent<FalafelProcessor>()->FalProcessTime = 100000;
    tap(world, "FalafelFryer");
    world.pointerDown(world.find("Track1 (1)")->position());
}

// Loads the busy level into `world` (with every station upgraded) and runs it into its steady
// state.
void startBusyLevel(engine::World& world) {
    for (const char* key : {"RegSlots", "HamamSlots", "ContPortions", "FalafelPlace", "TeaCups"})
        world.prefs().setInt(key, 3);
    world.prefs().setInt("HummusRestLevelLastUnlocked", 20);
    const levels::LevelDesign design = busyLevel();
    world.loadSceneWith(13, "HummusRestLevel12", [&](engine::World& w) { scenes::buildHummusLevel(w, design); });
    keepPotsBrewing(world);
    run(world, 60 * 10);  // four customers seated
    if (auto* c = world.findAny("Customer1")) fkbench::putCashPiles(world, c->getComponent<CustomerHummusRest>()->Coins.get());
    makeKitchenBusy(world);
    run(world, 120);  // steady state
}

void BM_BusyHummusLevelFrame(benchmark::State& state) {
    fkbench::LogicWorld b;
    engine::World& world = b.world;
    startBusyLevel(world);

    int seated = 0;
    for (int i = 1; i <= 12; ++i)
        seated += world.findAny("Customer" + std::to_string(i))->getComponent<CustomerHummusRest>()->isSeated;
    fkbench::timeLogicFrames(state, world);
    int products = 0, portions = 0, brewing = 0;
    world.forEachObject([&](engine::SceneObject& o) {
        products += o.name.rfind("Track1 (", 0) == 0 || o.name == "TeaCup(Clone)";
        portions += o.name == "FalafelPortion(Clone)";
    });
    for (const char* pot : {"TeaPot1", "TeaPot2", "TeaPot3"})
        if (auto* p = world.find(pot)) brewing += p->getComponent<TeaPot>()->isCooking;
    state.counters["seated"] = seated;
    state.counters["products"] = products;
    state.counters["portions"] = portions;
    state.counters["pots_brewing"] = brewing;
    state.counters["frying"] = world.find("FalafelFryer")->getComponent<FalafelProcessor>()->isCooking;
}
BENCHMARK(BM_BusyHummusLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyHummusLevelFrameColdCaches(benchmark::State& state) {
    fkbench::LogicWorld b;
    startBusyLevel(b.world);
    fkbench::timeColdLogicFrames(state, b.world);
}
BENCHMARK(BM_BusyHummusLevelFrameColdCaches)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

// The same busy level drawn at 1920x1080 with the software renderer, as the headless host and a
// window without a GPU draw it.
void BM_DrawBusyHummusLevel1920x1080(benchmark::State& state) {
    fkbench::DrawWorld b;
    startBusyLevel(b.world);
    fkbench::timeDrawnFrames(state, b.world, b.text);
}
BENCHMARK(BM_DrawBusyHummusLevel1920x1080)->ArgName("onlyChanged")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The same with the dining room fully furnished: every restaurant upgrade at its last step
// (already seen, so nothing pops).
void BM_DrawBusyHummusLevelFurnished1920x1080(benchmark::State& state) {
    fkbench::DrawWorld b;
    fkbench::furnish(b.world, "Hummus");
    startBusyLevel(b.world);
    fkbench::timeDrawnFrames(state, b.world, b.text);
}
BENCHMARK(BM_DrawBusyHummusLevelFurnished1920x1080)->ArgName("onlyChanged")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
