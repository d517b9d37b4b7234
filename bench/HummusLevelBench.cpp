// A busy hummus level frame: 12 customers in the design, 4 of them seated and waiting, the clock
// running and cash piles on the counter, and the whole kitchen working: every place holding its
// product or portion, the fryer frying, the three tea pots brewing and a product held by the
// pointer. Logic microseconds per frame and heap allocations per steady-state frame, with the
// caches warm from the frame before (the hot loop) and cold (as in a window, where drawing a
// frame pushes the logic's data out of the caches in between).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/TtfTextService.h"
#include "engine/host/Canvas.h"
#include "engine/World.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/TeaPot.h"
#include "hummus/TeaStove.h"
#include "results/CheckMoney.h"
#include "scenes/HummusLevelScene.h"
#include "tests/support/TestWorld.h"

namespace {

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

void tap(engine::World& world, std::string_view name) {
    world.pointerDown(world.find(name)->position());
    world.frame(1.0f / 60.0f);
    world.pointerUp();
    world.frame(1.0f / 60.0f);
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
    for (int i = 0; i < 60 * 5; ++i) world.frame(1.0f / 60.0f);  // three portions, pots brewing
    world.find("FalafelFryer")->getComponent<FalafelProcessor>()->FalProcessTime = 100000;
    tap(world, "FalafelFryer");
    world.pointerDown(world.find("Track1 (1)")->position());
}

void setBusyKeys(engine::PrefStore& prefs) {
    for (const char* key : {"RegSlots", "HamamSlots", "ContPortions", "FalafelPlace", "TeaCups"})
        prefs.setInt(key, 3);
    prefs.setInt("HummusRestLevelLastUnlocked", 20);
}

// Loads the busy level into `world` and runs it into its steady state.
void startBusyLevel(engine::World& world) {
    const levels::LevelDesign design = busyLevel();
    world.loadSceneWith(13, "HummusRestLevel12", [&](engine::World& w) { scenes::buildHummusLevel(w, design); });
    keepPotsBrewing(world);
    for (int i = 0; i < 60 * 10; ++i) world.frame(1.0f / 60.0f);  // four customers seated
    // Cash piles on the counter, as paying customers leave them.
    const engine::SceneObject* coins = nullptr;
    if (auto* c = world.findAny("Customer1")) coins = c->getComponent<CustomerHummusRest>()->Coins.get();
    for (int i = 0; coins && i < 4; ++i)
        world.instantiate(*coins, {-12.0f + 8.0f * static_cast<float>(i), 4.3f}).getComponent<CheckMoney>()->totalMoney = 30;
    makeKitchenBusy(world);
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);  // steady state
}

// The timed frame on its own, so that an instruction count can be taken of just these frames:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrame*' fk_bench --benchmark_filter=BusyHummusLevelFrame$
[[gnu::noinline]] void measuredFrame(engine::World& world) { world.frame(1.0f / 60.0f); }

void BM_BusyHummusLevelFrame(benchmark::State& state) {
    fktest::TestPrefs prefs;
    setBusyKeys(prefs);
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    startBusyLevel(world);

    int seated = 0;
    for (int i = 1; i <= 12; ++i)
        seated += world.findAny("Customer" + std::to_string(i))->getComponent<CustomerHummusRest>()->isSeated;
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = fkbench::allocations();
        measuredFrame(world);
        allocs += fkbench::allocations() - before;
        ++frames;
    }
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
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyHummusLevelFrame)->Unit(benchmark::kMicrosecond);

void BM_BusyHummusLevelFrameColdCaches(benchmark::State& state) {
    fktest::TestPrefs prefs;
    setBusyKeys(prefs);
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    startBusyLevel(world);
    // More than the last-level cache: writing it between frames leaves none of the logic's data.
    std::vector<unsigned char> evict(64u << 20);
    unsigned char round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(evict.begin(), evict.end(), ++round);
        benchmark::ClobberMemory();
        state.ResumeTiming();
        world.frame(1.0f / 60.0f);
    }
}
BENCHMARK(BM_BusyHummusLevelFrameColdCaches)->Unit(benchmark::kMicrosecond)->Iterations(2000)->Repetitions(5)->ReportAggregatesOnly(true);

// The same busy level drawn at 1920x1080 with the software renderer, as the headless host and a
// window without a GPU draw it.
void BM_DrawBusyHummusLevel1920x1080(benchmark::State& state) {
    fktest::TestPrefs prefs;
    setBusyKeys(prefs);
    engine::TtfTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    startBusyLevel(world);
    engine::Canvas canvas(1920, 1080);
    engine::Renderer renderer(canvas.renderer(), text);
    for (int i = 0; i < 90; ++i) {  // warm the caches, as a player's first second does
        world.frame(1.0f / 60.0f);
        renderer.draw(world);
    }
    for (auto _ : state) {
        world.frame(1.0f / 60.0f);
        renderer.draw(world);
    }
}
BENCHMARK(BM_DrawBusyHummusLevel1920x1080)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
