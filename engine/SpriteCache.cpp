#include "engine/SpriteCache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/PngFile.h"
#include "engine/ReducedCopies.h"
#include "engine/Resources.h"

namespace engine {

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [path, e] : sprites_)
        if (!e.sprite.missing) release(e.sprite);
    release(placeholder_);
}

namespace {
// ARGB8888 pixels (alpha in the top byte).
bool allOpaque(const PixelTarget& p) {
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(p.bytes + static_cast<ptrdiff_t>(y) * p.pitch);
        for (int x = 0; x < p.width; ++x)
            if ((row[x] >> 24) != 0xFF) return false;
    }
    return true;
}

PixelTarget rowsOf(SDL_Surface* s) { return {static_cast<uint8_t*>(s->pixels), s->w, s->h, s->pitch}; }

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// `s` in ARGB8888 (`s` itself when it already is; else converted and freed); nullptr on failure.
SDL_Surface* inArgb(SDL_Surface* s) {
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return converted;
}

PixelSize largest(PixelSize a, PixelSize b) {
    return {std::max(a.width, b.width), std::max(a.height, b.height)};
}

// The pixels to hold a picture of a file's size at: the size wanted, else the default share of
// the file's; never more than the file has.
PixelSize heldSize(int fileWidth, int fileHeight, PixelSize wanted, float defaultScale) {
    if (!wanted.known())
        wanted = {static_cast<int>(std::ceil(fileWidth * defaultScale)),
                  static_cast<int>(std::ceil(fileHeight * defaultScale))};
    return {std::clamp(wanted.width, 1, fileWidth), std::clamp(wanted.height, 1, fileHeight)};
}

// The pixels of a PNG file, from its header; not known when it is none.
PixelSize pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return {};
    static constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(head, kPng, sizeof kPng) != 0) return {};
    auto word = [&](int at) {
        return uint32_t{head[at]} << 24 | uint32_t{head[at + 1]} << 16 | uint32_t{head[at + 2]} << 8 | head[at + 3];
    };
    const uint32_t w = word(16), h = word(20);
    if (w > 1u << 20 || h > 1u << 20) return {};  // libpng refuses such a file anyway
    return {static_cast<int>(w), static_cast<int>(h)};
}

// Worker threads for decoding `count` files: the machine's cores, a few at most.
size_t decodeThreads(size_t count) {
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    return std::min({count, cores, size_t{8}});
}
}  // namespace

SDL_Texture* SpriteCache::makeTexture(SDL_Renderer* renderer, SDL_Surface* surface) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, surface);
    if (!t) {
        logLine(std::string("sprite: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

SpriteCache::Decoded SpriteCache::decoded(const PixelTarget& p, int fileWidth, int fileHeight) {
    Decoded d;
    d.width = p.width;
    d.height = p.height;
    d.fileWidth = fileWidth;
    d.fileHeight = fileHeight;
    d.opaque = allOpaque(p);
    d.visible = d.opaque ? PixelRect{0, 0, p.width, p.height} : visibleRect(p);
    return d;
}

SpriteCache::Decoded SpriteCache::decode(const Job& job, float defaultScale) {
    SDL_Surface* pixels = nullptr;
    PixelTarget into{};
    int fileWidth = 0, fileHeight = 0;
    std::string why;
    auto read = [&](const std::string& file, bool copy) {
        return readPng(file, [&](int w, int h) -> PixelTarget {
            // A copy is held at its own size and stands for the full file.
            fileWidth = copy ? job.file.width : w;
            fileHeight = copy ? job.file.height : h;
            const PixelSize held = copy ? PixelSize{w, h} : heldSize(w, h, job.size, defaultScale);
            if (copy && (w > job.file.width || h > job.file.height)) return {};  // not a copy of it
            if (job.into.bytes && job.into.width == held.width && job.into.height == held.height) return into = job.into;
            pixels = SDL_CreateRGBSurfaceWithFormat(0, held.width, held.height, 32, SDL_PIXELFORMAT_ARGB8888);
            if (!pixels) return {};
            return into = rowsOf(pixels);
        }, why);
    };
    bool done = false;
    if (!job.copy.empty()) {
        done = read(job.copy, true);
        if (!done) {
            logOnce("sprite: cannot read " + job.copy + " (" + why + "), reading the full picture");
            if (pixels) SDL_FreeSurface(pixels);
            pixels = nullptr;
        }
    }
    if (!done) done = read(spriteFile(job.path), false);
    if (!done) {
        if (pixels) SDL_FreeSurface(pixels);
        return {};
    }
    Decoded d = decoded(into, fileWidth, fileHeight);
    if (pixels) d.pixels = pixels;
    else d.texture = job.texture;
    return d;
}

void SpriteCache::decodeAll(std::vector<Job>& jobs, const std::function<void(size_t, Decoded)>& take) const {
    // The biggest pictures first, so that no thread is left with a big one at the end. A
    // software renderer's textures are pictures in memory: each is made here at the size it is
    // to be held at and decoded straight into, with no second copy of its pixels.
    std::vector<std::pair<uint64_t, size_t>> bySize;
    const bool software = isSoftware(renderer_);
    for (size_t i = 0; i < jobs.size(); ++i) {
        Job& job = jobs[i];
        const PixelSize file = pngSize(spriteFile(job.path));
        if (!file.known()) {
            bySize.emplace_back(0, i);
            continue;
        }
        const PixelSize held = heldSize(file.width, file.height, job.size, defaultScale_);
        // A copy made at build time at the size to hold it at decodes a fraction of the pixels.
        if (held.width < file.width || held.height < file.height) job.copy = heldCopy(job.path, held.width, held.height);
        job.file = file;
        bySize.emplace_back(job.copy.empty() ? uint64_t(file.width) * uint64_t(file.height)
                                             : uint64_t(held.width) * uint64_t(held.height), i);
        if (!software || !renderer_) continue;
        job.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, held.width, held.height);
        void* pixels = nullptr;
        int pitch = 0;
        if (job.texture && SDL_LockTexture(job.texture, nullptr, &pixels, &pitch) == 0) {
            job.into = {static_cast<uint8_t*>(pixels), held.width, held.height, pitch};
        } else if (job.texture) {
            SDL_DestroyTexture(job.texture);
            job.texture = nullptr;
        }
    }
    std::sort(bySize.begin(), bySize.end(), std::greater<>());

    // Each picture is handed over as soon as it is decoded, and only so many pixels are decoded
    // at once (counted at the files' sizes: an interlaced file is decoded whole before it is
    // reduced), so eight threads on eight big pictures never need several times what the
    // scene keeps. One picture always goes, however big.
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::pair<size_t, Decoded>> ready;
    size_t next = 0, handed = 0;
    uint64_t inFlight = 0;
    bool stop = false;
    const float scale = defaultScale_;
    // Under the lock: the next job, if its pixels fit the budget now. A small picture always
    // fits (icons go on beside a background: the start's first frame waits for all of them).
    auto claim = [&](size_t& k) {
        if (next >= bySize.size()) return false;
        const uint64_t pixels = bySize[next].first;
        if (inFlight > 0 && inFlight + pixels > kDecodePixelBudget && pixels > kDecodePixelBudget / 4) return false;
        inFlight += pixels;
        k = next++;
        return true;
    };
    auto decodeOne = [&](size_t k, std::unique_lock<std::mutex>& lock) {
        lock.unlock();
        const Job& job = jobs[bySize[k].second];
        Decoded d = decode(job, scale);
        lock.lock();
        inFlight -= bySize[k].first;
        ready.emplace_back(bySize[k].second, d);
        changed.notify_all();
    };
    auto work = [&] {
        std::unique_lock lock(mutex);
        for (;;) {
            bool got = false;
            size_t k = 0;
            changed.wait(lock, [&] { return stop || next >= bySize.size() || (got = claim(k)); });
            if (!got) return;
            decodeOne(k, lock);
        }
    };
    std::vector<std::thread> workers;
    for (size_t t = 1; t < decodeThreads(jobs.size()); ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the others (and this one) decode the rest
        }
    }
    // This thread makes what is decoded into textures (only it may touch the renderer), and
    // decodes too whenever nothing is waiting for it.
    {
        std::unique_lock lock(mutex);
        while (handed < jobs.size()) {
            if (!ready.empty()) {
                std::vector<std::pair<size_t, Decoded>> batch;
                batch.swap(ready);
                lock.unlock();
                for (auto& [i, d] : batch) {
                    // A texture made for a picture that did not decode (or came out another
                    // size) goes.
                    if (jobs[i].texture && d.texture != jobs[i].texture) SDL_DestroyTexture(jobs[i].texture);
                    take(i, d);
                }
                lock.lock();
                handed += batch.size();
                continue;
            }
            size_t k = 0;
            if (claim(k)) decodeOne(k, lock);
            else changed.wait(lock);
        }
        stop = true;
        changed.notify_all();
    }
    for (auto& w : workers) w.join();
}

SpriteTexture SpriteCache::makeSprite(SDL_Renderer* renderer, SDL_Surface* surface) {
    if (!surface) return {};
    const int w = surface->w, h = surface->h;
    SDL_Surface* pixels = inArgb(surface);
    if (!pixels) return {};
    Decoded d = decoded(rowsOf(pixels), w, h);
    d.pixels = pixels;
    return makeSprite(renderer, d);
}

SpriteTexture SpriteCache::makeSprite(SDL_Renderer* renderer, Decoded picture) {
    SpriteTexture s;
    s.width = picture.width;
    s.height = picture.height;
    s.fileWidth = picture.fileWidth;
    s.fileHeight = picture.fileHeight;
    s.opaque = picture.opaque;
    s.visible = picture.visible;
    if (picture.texture) {  // decoded straight into a software renderer's texture
        SDL_UnlockTexture(picture.texture);
        SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
        s.texture = picture.texture;
        s.readable = true;
        return s;
    }
    SDL_Surface* p = picture.pixels;
    if (!p) return {};
    if (isSoftware(renderer)) {
        // A software renderer's texture is itself a picture in memory; a streaming one can be
        // read back for prepared copies, so the decoded pixels need not be kept beside it.
        s.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, p->w, p->h);
        if (s.texture && SDL_UpdateTexture(s.texture, nullptr, p->pixels, p->pitch) == 0) {
            SDL_SetTextureBlendMode(s.texture, SDL_BLENDMODE_BLEND);
            s.readable = true;
        } else {
            if (s.texture) SDL_DestroyTexture(s.texture);
            s.texture = makeTexture(renderer, p);
        }
    } else {
        s.texture = makeTexture(renderer, p);
    }
    SDL_FreeSurface(p);
    return s;
}

PixelRect SpriteCache::visibleRect(const SDL_Surface* s) {
    return visibleRect({static_cast<uint8_t*>(s->pixels), s->w, s->h, s->pitch});
}

PixelRect SpriteCache::visibleRect(const PixelTarget& p) {
    int left = p.width, right = -1, top = p.height, bottom = -1;
    for (int y = 0; y < p.height; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(p.bytes + static_cast<ptrdiff_t>(y) * p.pitch);
        int x = 0;
        while (x < p.width && (row[x] >> 24) == 0) ++x;
        if (x == p.width) continue;
        int last = p.width - 1;
        while ((row[last] >> 24) == 0) --last;
        left = std::min(left, x);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

void SpriteCache::release(SpriteTexture& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = {};
}

const SpriteTexture& SpriteCache::get(std::string_view path, PixelSize drawn) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        Entry& e = it->second;
        e.used = true;
        noteDrawn(e, drawn);
        return e.sprite;
    }
    std::string key(path);
    SpriteTexture s;
    std::vector<Job> jobs{Job{key, asBefore(path, drawn)}};
    decodeAll(jobs, [&](size_t, Decoded d) { s = finish(key, d); });
    return sprites_.emplace(std::move(key), Entry{s, true, {}}).first->second.sprite;
}

void SpriteCache::loadAll(const std::vector<Wanted>& wanted) {
    std::vector<Job> todo;
    for (const Wanted& w : wanted) {
        if (auto it = sprites_.find(w.path); it != sprites_.end()) {
            it->second.used = true;
            noteDrawn(it->second, w.size);
            continue;
        }
        auto same = std::find_if(todo.begin(), todo.end(), [&](const Job& j) { return j.path == w.path; });
        if (same == todo.end()) todo.push_back({std::string(w.path), asBefore(w.path, w.size)});
        else same->size = largest(same->size, w.size);
    }
    if (todo.empty()) return;
    decodeAll(todo, [&](size_t i, Decoded d) {
        SpriteTexture s = finish(todo[i].path, d);
        sprites_.emplace(todo[i].path, Entry{s, true, {}});
    });
}

void SpriteCache::setDefaultScale(float scale) { defaultScale_ = std::clamp(scale, 0.01f, 1.0f); }

void SpriteCache::noteDrawn(Entry& e, PixelSize drawn) {
    const SpriteTexture& s = e.sprite;
    if (!drawn.known() || s.missing || !s.reduced()) return;
    // A pixel or two more is rounding as the picture moves, not growth.
    auto larger = [](int want, int held) { return want > held + std::max(1, held / 50); };
    if (!larger(drawn.width, s.width) && !larger(drawn.height, s.height)) return;
    e.bigger = largest(e.bigger, drawn);
    wantsBigger_ = true;
}

void SpriteCache::growBigger() {
    if (!wantsBigger_) return;
    wantsBigger_ = false;
    std::vector<Job> jobs;
    std::vector<Entry*> entries;
    for (auto& [path, e] : sprites_) {
        if (!e.bigger.known()) continue;
        // A quarter more than asked and at least the default share of the file (the size the
        // art is made to be seen at), so that a picture still growing (a pop-up) is decoded
        // again once or twice, not every frame.
        const PixelSize roomy{e.bigger.width + e.bigger.width / 4, e.bigger.height + e.bigger.height / 4};
        const PixelSize share = heldSize(e.sprite.fileWidth, e.sprite.fileHeight, {}, defaultScale_);
        jobs.push_back({path, largest(largest(roomy, share), {e.sprite.width, e.sprite.height})});
        entries.push_back(&e);
        e.bigger = {};
    }
    decodeAll(jobs, [&](size_t i, Decoded d) {
        SpriteTexture s = makeSprite(renderer_, d);
        if (!s.texture) return;  // the file went away: keep what is held
        release(entries[i]->sprite);
        entries[i]->sprite = s;
    });
}

void SpriteCache::clearUseMarks() {
    for (auto& [path, e] : sprites_) e.used = false;
    for (auto& [path, l] : letGo_) l.used = false;
}

void SpriteCache::markUsed(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) it->second.used = true;
    else if (auto gone = letGo_.find(path); gone != letGo_.end()) gone->second.used = true;
}

void SpriteCache::evictUnused() {
    letGoUnused();
    std::erase_if(letGo_, [](const auto& kv) { return !kv.second.used; });
}

void SpriteCache::letGoUnused() {
    // A missing picture stays remembered, so it is not logged again.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        Entry& e = it->second;
        if (!e.used && !e.sprite.missing) {
            letGo_[it->first] = {{e.sprite.width, e.sprite.height}, false};
            release(e.sprite);
            it = sprites_.erase(it);
            continue;
        }
        ++it;
    }
}

PixelSize SpriteCache::asBefore(std::string_view path, PixelSize wanted) const {
    const auto it = letGo_.find(path);
    return it == letGo_.end() ? wanted : largest(wanted, it->second.held);
}

std::vector<SDL_Texture*> SpriteCache::unusedTextures() const {
    std::vector<SDL_Texture*> out;
    for (const auto& [path, e] : sprites_)
        if (!e.used && !e.sprite.missing && e.sprite.texture) out.push_back(e.sprite.texture);
    return out;
}

SpriteTexture SpriteCache::finish(const std::string& path, Decoded picture) {
    SpriteTexture s = makeSprite(renderer_, picture);
    if (s.texture) return s;
    release(s);
    logLine("sprite: missing " + path);
    return placeholder();
}

const SpriteTexture& SpriteCache::placeholder() {
    if (placeholder_.texture) return placeholder_;
    constexpr int kSize = 64, kCell = 16;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return placeholder_;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int cy = 0; cy < kSize / kCell; ++cy)
        for (int cx = 0; cx < kSize / kCell; ++cx) {
            SDL_Rect cell{cx * kCell, cy * kCell, kCell, kCell};
            SDL_FillRect(surface, &cell, (cx + cy) % 2 ? black : magenta);
        }
    placeholder_ = makeSprite(renderer_, surface);
    placeholder_.missing = true;
    return placeholder_;
}

}  // namespace engine
