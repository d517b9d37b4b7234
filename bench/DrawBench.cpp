// Drawing one 1920x1080 frame of a busy scene with the software renderer: a full-screen
// background at the size the game's layouts give it (35.6 x 20 units, a hair wider than the
// 35.556-unit view), 60 sprites (some rotated, some flipped), 20 UI images (flat, sprite, filled), 10
// labels and two particle systems in full flow. And the reference the busy levels' drawing is
// held to: one opaque 1920x1080 picture copied over the whole frame by SDL's software renderer.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <vector>

#include <filesystem>
#include <string>

#include "engine/Particles.h"
#include "engine/Renderer.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/TtfTextService.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/host/Canvas.h"
#include "engine/MemoryPrefStore.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

// Pictures of one colour (the alpha too) written into a scratch assets folder.
void writePicture(TtfTextService& text, const std::string& path, int w, int h, Color c) {
    MemoryPrefStore prefs;
    NullAudioDevice audio;
    World world(prefs, text, audio);
    Canvas canvas(w, h);
    Renderer(canvas.renderer(), text).draw(world, {}, c);
    canvas.savePng(spriteFile(path));
}

void buildBusyScene(World& w) {
    SceneObject& bg = w.createObject("BG");
    bg.addComponent<SpriteRenderer>("bench/bg", Vec2{35.6f, Renderer::kViewHeight});
    bg.order = -100;
    for (int i = 0; i < 60; ++i) {
        SceneObject& o = w.createObject("Sprite" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 12) * 2.8f - 15.5f, static_cast<float>(i / 12) * 3.0f - 6.0f});
        auto* s = o.addComponent<SpriteRenderer>(i % 2 ? "bench/item" : "bench/plate");
        s->flipX = i % 7 == 0;
        if (i % 6 == 0) o.setRotation(static_cast<float>(i) * 3.0f);
        o.order = i % 5;
    }
    for (int i = 0; i < 20; ++i) {
        SceneObject& o = w.createObject("Image" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 10) * 3.2f - 14.4f, i < 10 ? 8.5f : -8.5f});
        auto* img = o.addComponent<Image>(i % 2 ? "bench/item" : "", Vec2{2.8f, 1.6f});
        img->color = {0.9f, 0.7f, 0.3f, 0.9f};
        if (i % 4 == 1) img->fillAmount = 0.6f;
        if (i % 8 == 1) img->fillMethod = FillMethod::Radial;
        if (i % 5 == 0) o.addComponent<Button>(Vec2{2.8f, 1.6f});
    }
    for (int i = 0; i < 10; ++i) {
        SceneObject& o = w.createObject("Label" + std::to_string(i));
        o.setPosition({static_cast<float>(i % 5) * 6.0f - 12.0f, i < 5 ? 6.5f : -6.5f});
        o.addComponent<Text>(i % 3 ? "Gold 12500" : "\uFEE3\uFEAE\uFEA3\uFE92\uFE8E 70", 0.8f)->width = 5.5f;
    }
    for (int i = 0; i < 2; ++i) {
        SceneObject& o = w.createObject("Smoke" + std::to_string(i));
        o.setPosition({i ? 6.0f : -6.0f, -3.0f});
        auto* p = o.addComponent<ParticleSystem>();
        p->rate = 40;
        p->size = 0.8f;
        p->play();
    }
}

void BM_DrawBusyFrame1920x1080(benchmark::State& state) {
    const std::string originalAssets = assetsDir();
    const fs::path dir = fs::temp_directory_path() / ("fk-drawbench-" + std::to_string(getpid()));
    fs::create_directories(dir / "bench");
    std::error_code ec;
    fs::create_directory_symlink(fs::path(originalAssets) / "fonts", dir / "fonts", ec);
    setAssetsDir(dir.string());
    {
        TtfTextService text;
        MemoryPrefStore prefs;
        NullAudioDevice audio;
        writePicture(text, "bench/bg", 1920, 1080, {0.4f, 0.5f, 0.6f, 1});
        writePicture(text, "bench/item", 160, 160, {0.8f, 0.3f, 0.2f, 0.8f});
        writePicture(text, "bench/plate", 200, 120, {0.9f, 0.9f, 0.9f, 1});

        World world(prefs, text, audio);
        world.loadSceneWith(1, "Bench", buildBusyScene);
        for (int i = 0; i < 90; ++i) world.frame(1.0f / 60.0f);  // particles in full flow
        Canvas canvas(1920, 1080);
        Renderer renderer(canvas.renderer(), text);
        renderer.draw(world);  // loads the sprites and renders the labels once
        for (auto _ : state) {
            state.PauseTiming();
            world.frame(1.0f / 60.0f);  // the particles move on, as they would in play
            state.ResumeTiming();
            renderer.draw(world);
            canvas.pixel(0, 0);  // waits for the batched drawing to land
        }
        if (std::getenv("FK_DRAWBENCH_PNG")) canvas.savePng(std::getenv("FK_DRAWBENCH_PNG"));
    }
    fs::remove_all(dir, ec);
    setAssetsDir(originalAssets);
}
BENCHMARK(BM_DrawBusyFrame1920x1080)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
// The least a software frame of that size costs: one opaque picture of the frame's size, in the
// renderer's own pixel format, copied over all of it. Argument 0: as an opaque picture is drawn
// (no blending, a row-by-row copy); 1: the same picture with blending on, what SDL's blitter
// costs when it looks at every pixel's alpha.
void BM_BlitOpaqueFullFrame1920x1080(benchmark::State& state) {
    constexpr int kW = 1920, kH = 1080;
    Canvas canvas(kW, kH);
    SDL_Renderer* r = canvas.renderer();
    SDL_Texture* picture = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH);
    std::vector<Uint32> pixels(size_t{kW} * kH);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    if (!picture || SDL_UpdateTexture(picture, nullptr, pixels.data(), kW * 4) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_SetTextureBlendMode(picture, state.range(0) ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_RenderCopy(r, picture, nullptr, nullptr);
        SDL_RenderFlush(r);
    }
    SDL_DestroyTexture(picture);
}
BENCHMARK(BM_BlitOpaqueFullFrame1920x1080)->ArgName("blended")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}  // namespace
