/*
 * Prepares a game world for benchmarks and times its frames. Helpers shape the world with taps,
 * cash piles, furniture preferences and plain frames. Three timers then step it: one counts heap
 * allocations per logic frame, one pushes the world's data out of the cache before each frame, and
 * one draws as well. Each timed frame moves the same world on by kFrame, so an iteration starts
 * from the state the one before it left.
 */
#include "bench/BusyLevel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/host/Canvas.h"
#include "results/CheckMoney.h"

namespace fkbench {

void tapAt(engine::World& world, engine::Vec2 at) {
    world.pointerDown(at);
    // A frame between press and release lets the world handle the press before the release
    // arrives.
    world.frame(kFrame);
    world.pointerUp();
    world.frame(kFrame);
}

// The name must exist in the world, as the result of find is used directly.
void tap(engine::World& world, std::string_view name) { tapAt(world, world.find(name)->position()); }

// Null coins places nothing; otherwise four piles stand at x = -12, -4, 4 and 12.
void putCashPiles(engine::World& world, const engine::SceneObject* coins) {
    for (int i = 0; coins && i < 4; ++i)
        world.instantiate(*coins, {-12.0f + 8.0f * static_cast<float>(i), 4.3f}).getComponent<CheckMoney>()->totalMoney = 30;
}

void furnish(engine::World& world, std::string_view restaurant) {
    for (const char* piece : {"Lights", "Plants", "Chairs", "Speakers", "TV", "Tables"}) {
        const std::string key = std::string(restaurant) + piece;
        world.prefs().setInt(key, 3);
        world.prefs().setInt(key + "Seen", 3);
    }
}

void run(engine::World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.frame(kFrame);
}

namespace {
[[gnu::noinline]] void measuredFrame(engine::World& world) { world.frame(kFrame); }
}  // namespace

void timeLogicFrames(benchmark::State& state, engine::World& world) {
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = allocations();
        measuredFrame(world);
        allocs += allocations() - before;
        ++frames;
    }
    // max avoids dividing by zero when no frame ran.
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(std::max(frames, 1LL));
}

void timeColdLogicFrames(benchmark::State& state, engine::World& world) {
    // More than the last-level cache: writing it between frames leaves none of the logic's data.
    std::vector<unsigned char> evict(64u << 20);
    unsigned char round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::fill(evict.begin(), evict.end(), ++round);
        benchmark::ClobberMemory();
        state.ResumeTiming();
        world.frame(kFrame);
    }
}

void timeDrawnFrames(benchmark::State& state, engine::World& world, engine::TtfTextService& fonts) {
    engine::Canvas canvas(1920, 1080);
    engine::Renderer renderer(canvas.renderer(), fonts);
    // range(0) needs the benchmark to be registered with an argument.
    renderer.setKeepsPixels(state.range(0) != 0);
    for (int i = 0; i < 90; ++i) {  // warm the caches, as a player's first second does
        world.frame(kFrame);
        renderer.draw(world);
    }
    double drawn = 0;
    long long frames = 0;
    for (auto _ : state) {
        world.frame(kFrame);
        renderer.draw(world);
        canvas.pixel(0, 0);  // waits for any batched drawing to land
        drawn += renderer.lastDrawnShare();
        ++frames;
    }
    state.counters["drawn_share"] = drawn / static_cast<double>(std::max(frames, 1LL));
}

}  // namespace fkbench
