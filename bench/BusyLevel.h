#pragma once
// What the busy-level benchmarks of both restaurants share: a World on in-memory services, the
// cash piles on the counter, and the three ways a busy level is timed (logic with warm caches,
// logic with cold caches, logic and drawing at 1920x1080). Each restaurant's file says how its
// level is made busy.
#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace fkbench {

constexpr float kFrame = 1.0f / 60.0f;

// A World on in-memory prefs and a silent audio device. The logic benchmarks measure text with
// fixed sizes; the drawing ones need the real fonts.
template <class TextService>
struct BenchWorld {
    fktest::TestPrefs prefs;
    TextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};
};
using LogicWorld = BenchWorld<fktest::FixedTextService>;
using DrawWorld = BenchWorld<engine::TtfTextService>;

// Pointer down, a frame, up, a frame.
void tapAt(engine::World& world, engine::Vec2 at);
void tap(engine::World& world, std::string_view name);
// Four cash piles copied from a customer's coins template, as paying customers leave them.
void putCashPiles(engine::World& world, const engine::SceneObject* coins);
// Every restaurant upgrade of `restaurant` ("Hummus", "Mashawi") at its last step, as seen.
void furnish(engine::World& world, std::string_view restaurant);
// Runs `frames` frames of 1/60 s.
void run(engine::World& world, int frames);

// The timed loops. The logic one adds the heap allocations per frame as a counter; its frames
// go through measuredFrame, so that callgrind can count the instructions of just those:
//   valgrind --tool=callgrind --toggle-collect='*measuredFrame*' fk_bench --benchmark_filter=...
void timeLogicFrames(benchmark::State& state, engine::World& world);
// The same with 64 MB written between frames (untimed), as drawing a window frame pushes the
// logic's data out of the caches.
void timeColdLogicFrames(benchmark::State& state, engine::World& world);
// Logic and a 1920x1080 software drawing per frame, after a second of warm-up: customers
// walk, bars and clocks tick from frame to frame. Argument `onlyChanged` 1: the canvas keeps
// its pixels and each frame draws only where it differs from the one before, as a window
// with the software renderer draws; 0: every frame drawn whole. The counter `drawn_share` is
// the mean share of the view's pixels drawn per frame.
void timeDrawnFrames(benchmark::State& state, engine::World& world, engine::TtfTextService& fonts);

}  // namespace fkbench
