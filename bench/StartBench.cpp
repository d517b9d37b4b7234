// From nothing to the first drawn frame of the world map: open the store on a new data folder,
// load the fonts, register every scene, build scene 0 and draw it in software at a screen's size
// (the pictures are held at the size drawn, so a smaller screen decodes into less).
// (The process start and the window itself: BM_ExecToFirstFrameOnScreen, ProcessStartBench.cpp.)
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/Renderer.h"
#include "engine/SqlitePrefStore.h"
#include "engine/TtfTextService.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "scenes/Scenes.h"

namespace {

void BM_StartToFirstMapFrame(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / ("fk-start-" + std::to_string(getpid()));
    int run = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        engine::SqlitePrefStore prefs((dir / ("prefs" + std::to_string(run++) + ".sqlite")).string());
        engine::TtfTextService text;
        engine::NullAudioDevice audio;
        engine::World world(prefs, text, audio);
        registerGameScenes(world, nullptr);
        world.loadScene(0);
        engine::Canvas canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
        engine::Renderer renderer(canvas.renderer(), text);
        world.frame(1.0f / 60.0f, [&] { renderer.draw(world); });
        benchmark::DoNotOptimize(canvas.pixel(960, 540));
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstMapFrame)->Args({1920, 1080})->Args({1280, 720})->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
