// A full-screen picture made smaller once, after decoding: what holding pictures at the size
// drawn costs the decode threads (a 1920x1080 background for a 1280x720 and a 640x360 window).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/PictureReduce.h"
#include "engine/PngFile.h"
#include "engine/ReducedCopies.h"
#include "engine/Resources.h"

namespace {

void BM_ReducePicture1920x1080(benchmark::State& state) {
    constexpr int kW = 1920, kH = 1080;
    std::vector<uint8_t> source(size_t{kW} * kH * 4);
    uint32_t v = 12345;
    for (uint8_t& p : source) p = static_cast<uint8_t>((v = v * 1664525u + 1013904223u) >> 24);  // noise
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (auto _ : state) {
        engine::reducePicture({source.data(), kW, kH, kW * 4, engine::PixelLayout::Rgba32}, out.data(), w, h, w * 4);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ReducePicture1920x1080)->Args({1280, 720})->Args({640, 360})->Unit(benchmark::kMillisecond);

// The map's background (1920x1080) read from its file: at its own size, and reduced as its rows
// come for a 1280x720 and a 640x360 window (0 0: its own size). The first frame waits for it.
// With a third argument of 1, its copy made at 1280x720 at build time, read at its own size.
void BM_ReadMapBackground(benchmark::State& state) {
    const bool copy = state.range(2) != 0;
    const std::string file = copy ? engine::assetFile(engine::heldCopyRelative("Map/Background", 1280, 720))
                                  : engine::spriteFile("Map/Background");
    const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
    std::vector<uint8_t> out(size_t{1920} * 1080 * 4);
    std::string why;
    for (auto _ : state) {
        const bool read = engine::readPng(file, [&](int fileW, int fileH) {
            const int tw = w ? w : fileW, th = h ? h : fileH;
            return engine::PixelTarget{out.data(), tw, th, tw * 4};
        }, why);
        if (!read) {
            state.SkipWithError(why.c_str());
            break;
        }
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(BM_ReadMapBackground)
    ->Args({0, 0, 0})
    ->Args({1280, 720, 0})
    ->Args({640, 360, 0})
    ->Args({1280, 720, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace
