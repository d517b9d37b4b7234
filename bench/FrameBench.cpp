// Frame logic: 300 objects with components, 100 colliders (some touching, some moving), the
// pointer held on one of them. Also counts heap allocations in a steady-state frame. And the
// same kind of scene from 75 to 4800 objects, most of them pictures without per-frame hooks as
// in the game's scenes, so that the growth of a frame's cost with the object count shows.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "bench/AllocCounter.h"
#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace fkbench {
std::atomic<long long> gAllocations{0};
}
void* operator new(std::size_t n) {
    ++fkbench::gAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {
using namespace engine;

class Mover : public Behaviour<Mover> {
public:
    static constexpr std::string_view kTypeName = "Mover";
    float phase = 0;
    void update() override {
        phase += world().deltaTime();
        Vec2 p = object().position();
        p.x += (phase - static_cast<int>(phase) < 0.5f ? 1.0f : -1.0f) * world().deltaTime();
        object().setPosition(p);
    }
    void fixedUpdate() override { phase += 0.0f; }
    void onCollisionStay(const Collision&) override { ++stays; }
    int stays = 0;
};

void buildBusyScene(World& w) {
    for (int i = 0; i < 300; ++i) {
        SceneObject& o = w.createObject("Obj" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 30) - 15.0f, static_cast<float>(i / 30) - 5.0f});
        o.addComponent<Mover>()->phase = static_cast<float>(i) * 0.1f;
        if (i % 3 == 0) o.addComponent<BoxCollider>(Vec2{1.2f, 1.2f});
    }
}

// One object in four moves (and one in twelve collides); the others are still pictures. Rows of
// 60 at the same spacing, as many as the count needs, so that every count is the same kind of
// scene (objects never pile on top of each other, which would multiply the contacts).
void buildScaledScene(World& w, int count) {
    for (int i = 0; i < count; ++i) {
        SceneObject& o = w.createObject("Obj" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 60) * 0.5f - 15.0f, static_cast<float>(i / 60) * 0.5f - 10.0f});
        o.addComponent<SpriteRenderer>("bench/item");
        if (i % 4 != 0) continue;
        o.addComponent<Mover>()->phase = static_cast<float>(i) * 0.1f;
        if (i % 12 == 0) o.addComponent<BoxCollider>(Vec2{0.6f, 0.6f});
    }
}

void BM_FrameLogicByObjectCount(benchmark::State& state) {
    fktest::TestPrefs prefs;
    fktest::FixedTextService text;
    NullAudioDevice audio;
    World world(prefs, text, audio);
    const int count = static_cast<int>(state.range(0));
    world.loadSceneWith(1, "Bench", [count](World& w) { buildScaledScene(w, count); });
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);
    long long allocs = 0, frames = 0;
    for (auto _ : state) {
        const long long before = fkbench::allocations();
        world.frame(1.0f / 60.0f);
        allocs += fkbench::allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLogicByObjectCount)
    ->Arg(75)->Arg(150)->Arg(300)->Arg(600)->Arg(1200)->Arg(2400)->Arg(4800)
    ->Unit(benchmark::kMicrosecond);

void BM_FrameLogic300Objects100Colliders(benchmark::State& state) {
    fktest::TestPrefs prefs;
    fktest::FixedTextService text;
    NullAudioDevice audio;
    World world(prefs, text, audio);
    world.loadSceneWith(1, "Bench", buildBusyScene);
    world.pointerDown({0, 0});
    for (int i = 0; i < 120; ++i) world.frame(1.0f / 60.0f);  // reach the steady state
    long long allocs = 0;
    long long frames = 0;
    for (auto _ : state) {
        const long long before = fkbench::allocations();
        world.frame(1.0f / 60.0f);
        allocs += fkbench::allocations() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameLogic300Objects100Colliders)->Unit(benchmark::kMicrosecond);

void BM_SceneLoad300Objects(benchmark::State& state) {
    fktest::TestPrefs prefs;
    fktest::FixedTextService text;
    NullAudioDevice audio;
    World world(prefs, text, audio);
    for (auto _ : state) world.loadSceneWith(1, "Bench", buildBusyScene);
}
BENCHMARK(BM_SceneLoad300Objects)->Unit(benchmark::kMicrosecond);
}  // namespace
