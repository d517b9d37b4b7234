// A busy hummus level frame: 12 customers in the design, 4 of them seated and waiting, the clock
// running and cash piles on the counter. Logic microseconds per frame and heap allocations per
// steady-state frame.
#include <benchmark/benchmark.h>

#include "bench/AllocCounter.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/CustomerHummusRest.h"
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

void BM_BusyHummusLevelFrame(benchmark::State& state) {
    fktest::TestPrefs prefs;
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world(prefs, text, audio);
    const levels::LevelDesign design = busyLevel();
    world.loadSceneWith(13, "HummusRestLevel12", [&](engine::World& w) { scenes::buildHummusLevel(w, design); });
    for (int i = 0; i < 60 * 10; ++i) world.frame(1.0f / 60.0f);  // four customers seated
    // Cash piles on the counter, as paying customers leave them.
    const engine::SceneObject* coins = nullptr;
    if (auto* c = world.findAny("Customer1")) coins = c->getComponent<CustomerHummusRest>()->Coins.get();
    for (int i = 0; coins && i < 4; ++i)
        world.instantiate(*coins, {-12.0f + 8.0f * static_cast<float>(i), 4.3f}).getComponent<CheckMoney>()->totalMoney = 30;
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);  // steady state

    int seated = 0;
    for (int i = 1; i <= 12; ++i)
        seated += world.findAny("Customer" + std::to_string(i))->getComponent<CustomerHummusRest>()->isSeated;
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = fkbench::allocations();
        world.frame(1.0f / 60.0f);
        allocs += fkbench::allocations() - before;
        ++frames;
    }
    state.counters["seated"] = seated;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_BusyHummusLevelFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
