#include "engine/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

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

SpriteTexture SpriteCache::makeSprite(SDL_Renderer* renderer, SDL_Surface* surface) {
    SpriteTexture s;
    if (!surface) return s;
    s.pixels = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                   ? surface
                   : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (s.pixels != surface) SDL_FreeSurface(surface);
    if (!s.pixels) return s;
    s.width = s.pixels->w;
    s.height = s.pixels->h;
    s.opaque = allOpaque(s.pixels);
    s.texture = makeTexture(renderer, s.pixels);
    return s;
}

void SpriteCache::release(SpriteTexture& s) {
    if (s.texture) SDL_DestroyTexture(s.texture);
    if (s.pixels) SDL_FreeSurface(s.pixels);
    s = {};
}

const SpriteTexture& SpriteCache::get(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) {
        it->second.used = true;
        return it->second.sprite;
    }
    std::string key(path);
    SpriteTexture s = load(key);
    return sprites_.emplace(std::move(key), Entry{s, true}).first->second.sprite;
}

void SpriteCache::clearUseMarks() {
    for (auto& [path, e] : sprites_) e.used = false;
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

SpriteTexture SpriteCache::load(const std::string& path) {
    SpriteTexture s = makeSprite(renderer_, IMG_Load(spriteFile(path).c_str()));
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
