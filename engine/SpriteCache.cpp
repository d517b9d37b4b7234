#include "engine/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <system_error>
#include <thread>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [path, e] : sprites_)
        if (!e.sprite.missing) release(e.sprite);
    release(placeholder_);
}

namespace {
bool allOpaque(const SDL_Surface* s) {
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return !renderer || SDL_GetRendererInfo(renderer, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE) != 0;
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

SpriteCache::Decoded SpriteCache::decode(SDL_Surface* loaded) {
    if (!loaded) return {};
    SDL_Surface* pixels = loaded->format->format == SDL_PIXELFORMAT_ARGB8888
                              ? loaded
                              : SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    if (pixels != loaded) SDL_FreeSurface(loaded);
    if (!pixels) return {};
    return {pixels, allOpaque(pixels)};
}

SpriteCache::Decoded SpriteCache::decodeFile(const std::string& path) {
    return decode(IMG_Load(spriteFile(path).c_str()));
}

SpriteTexture SpriteCache::makeSprite(SDL_Renderer* renderer, SDL_Surface* surface) {
    return makeSprite(renderer, decode(surface));
}

SpriteTexture SpriteCache::makeSprite(SDL_Renderer* renderer, Decoded picture) {
    SpriteTexture s;
    SDL_Surface* p = picture.pixels;
    if (!p) return s;
    s.width = p->w;
    s.height = p->h;
    s.opaque = picture.opaque;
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

void SpriteCache::release(SpriteTexture& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    s = {};
}

const SpriteTexture& SpriteCache::get(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        it->second.used = true;
        return it->second.sprite;
    }
    std::string key(path);
    SpriteTexture s = finish(key, decodeFile(key));
    return sprites_.emplace(std::move(key), Entry{s, true}).first->second.sprite;
}

void SpriteCache::loadAll(const std::vector<std::string_view>& paths) {
    std::vector<std::string> todo;
    for (std::string_view p : paths) {
        if (auto it = sprites_.find(p); it != sprites_.end()) it->second.used = true;
        else if (std::find(todo.begin(), todo.end(), p) == todo.end()) todo.emplace_back(p);
    }
    if (todo.empty()) return;
    // The biggest files first, so that no thread is left with a big one at the end.
    std::vector<std::pair<uintmax_t, size_t>> bySize;
    for (size_t i = 0; i < todo.size(); ++i) {
        std::error_code ec;
        const uintmax_t bytes = std::filesystem::file_size(spriteFile(todo[i]), ec);
        bySize.emplace_back(ec ? 0 : bytes, i);
    }
    std::sort(bySize.begin(), bySize.end(), std::greater<>());

    std::vector<Decoded> decoded(todo.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k; (k = next.fetch_add(1)) < bySize.size();) {
            const size_t i = bySize[k].second;
            decoded[i] = decodeFile(todo[i]);
        }
    };
    IMG_Init(IMG_INIT_PNG);  // the decoder's one-time set-up, before any worker uses it
    std::vector<std::thread> workers;
    for (size_t t = 1; t < decodeThreads(todo.size()); ++t) {
        try {
            workers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // no more threads: the others (and this one) decode the rest
        }
    }
    work();
    for (auto& w : workers) w.join();
    for (size_t i = 0; i < todo.size(); ++i) {
        SpriteTexture s = finish(todo[i], decoded[i]);
        sprites_.emplace(std::move(todo[i]), Entry{s, true});
    }
}

void SpriteCache::clearUseMarks() {
    for (auto& [path, e] : sprites_) e.used = false;
}

void SpriteCache::markUsed(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) it->second.used = true;
}

void SpriteCache::evictUnused() {
    // A missing picture stays remembered, so it is not logged again.
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        Entry& e = it->second;
        if (!e.used && !e.sprite.missing) {
            release(e.sprite);
            it = sprites_.erase(it);
            continue;
        }
        ++it;
    }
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
