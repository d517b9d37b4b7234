// fk_artgen OUT_DIR: draws every sprite and synthesises every sound of the game into OUT_DIR,
// then writes OUT_DIR/manifest.txt ("sprite PATH" and "sound CLIP" lines, sorted).
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <thread>

#include "../sound/Synth.h"
#include "Art.h"

namespace fs = std::filesystem;

namespace {

// Each call owns its surface and context, so several threads can render different jobs at once.
// Returns false when drawing or the PNG write failed; both cairo objects are released either way.
bool render(const art::SpriteJob& job, const fs::path& out) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, job.w, job.h);
    cairo_t* cr = cairo_create(s);
    job.draw(cr);
    // The padlock is drawn after the greying so that it keeps its own colours; the silhouette pass
    // comes last and works on the finished pixels.
    if (job.locked) {
        art::greyOut(s);
        const double size = std::min(job.w, job.h) * 0.5;
        art::padlock(cr, job.w / 2.0, job.h / 2.0, size);
    }
    if (job.silhouette) art::silhouette(s);
    const fs::path file = out / (job.path + ".png");
    fs::create_directories(file.parent_path());
    // A cairo context keeps its first error and ignores later drawing, so one check here covers
    // the whole job.
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS &&
                    cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return ok;
}

// Runs fn(i) for i in [0, n) on every core.
template <class Fn>
void parallelFor(size_t n, Fn fn) {
    // Shared by the workers: each next++ hands out a different index, so no item runs twice and a
    // slow one holds up only its own thread. With n = 3, the indices 0, 1 and 2 are run, and a
    // worker that draws 3 or more stops.
    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    // hardware_concurrency may return 0 when the count is unknown; one worker is then still
    // started.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned t = 0; t < cores; ++t)
        pool.emplace_back([&] {
            for (size_t i; (i = next++) < n;) fn(i);
        });
    // The workers hold references to next, n and fn, so all must finish before this returns.
    for (auto& th : pool) th.join();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    const fs::path out = argv[1];
    art::Registry reg;
    for (auto add : {art::addCustomers, art::addFood, art::addKitchen, art::addScenery,
                     art::addHud, art::addPanels, art::addButtons, art::addUpgrades,
                     art::addTutorials, art::addEffects, art::addMonetization,
                     art::addGrillFood, art::addGrill, art::addAppIcon, art::addSettings,
                     art::addFeedback, art::addDecor})
        add(reg);
    const auto& jobs = reg.jobs();
    auto clips = snd::allClips();
    for (auto& c : snd::musicClips()) clips.push_back(std::move(c));
    for (auto& c : snd::cueClips()) clips.push_back(std::move(c));

    std::set<std::string> manifest;
    int failures = 0;
    // insert reports false for a path already in the set. Two such jobs would write the same PNG,
    // so the run ends with exit code 1, though the rest is still produced.
    for (const auto& j : jobs)
        if (!manifest.insert("sprite " + j.path).second) {
            std::fprintf(stderr, "fk_artgen: sprite %s is drawn twice\n", j.path.c_str());
            ++failures;
        }
    for (const auto& c : clips) manifest.insert("sound " + c.name);

    std::mutex errMutex;
    for (const char* place : {"Map", "Hummus", "Grill"}) {
        fs::create_directories(out / "sounds" / "Music" / place);
        std::error_code ec;  // each place's music was one file before its sections
        // With the error code passed in, a failed removal does not throw; an absent file is no
        // error.
        fs::remove(out / "sounds" / "Music" / (std::string(place) + ".wav"), ec);
    }
    // One index range covers both lists, sprites first: with 500 jobs, i = 499 is the last sprite
    // and i = 500 is clips[0].
    parallelFor(jobs.size() + clips.size(), [&](size_t i) {
        const bool ok = i < jobs.size()
                            ? render(jobs[i], out)
                            : snd::writeWav((out / "sounds" / (clips[i - jobs.size()].name + ".wav")).string(),
                                            clips[i - jobs.size()].make(), clips[i - jobs.size()].rate);
        if (!ok) {
            // failures is a plain int shared by the workers, so it changes only under the lock
            // while they run.
            std::lock_guard lock(errMutex);
            std::fprintf(stderr, "fk_artgen: could not write item %zu\n", i);
            ++failures;
        }
    });

    if (!art::writeAppIconSvg((out / "Icon" / "falafel-kebab.svg").string())) {
        std::fprintf(stderr, "fk_artgen: could not write the scalable icon\n");
        ++failures;
    }
    std::ofstream m(out / "manifest.txt");
    for (const auto& line : manifest) m << line << '\n';
    const double secs =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fk_artgen: %zu sprites, %zu sounds in %.2f s\n", jobs.size(), clips.size(), secs);
    // The stream is tested too, so a manifest that could not be opened also gives 1.
    return failures == 0 && m ? 0 : 1;
}
