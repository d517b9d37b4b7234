#include "engine/SpriteCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

SpriteCache::SpriteCache(SDL_Renderer* renderer) : renderer_(renderer) {}

SpriteCache::~SpriteCache() {
    for (auto& [path, s] : sprites_)
        if (s.texture && s.texture != placeholder_.texture) SDL_DestroyTexture(s.texture);
    if (placeholder_.texture) SDL_DestroyTexture(placeholder_.texture);
}

namespace {
bool allOpaque(SDL_Surface* s) {
    if (!s->format->Amask) return true;
    if (SDL_MUSTLOCK(s)) return false;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if ((row[x] & s->format->Amask) != s->format->Amask) return false;
    }
    return true;
}
}  // namespace

SDL_Texture* SpriteCache::makeTexture(SDL_Renderer* renderer, SDL_Surface* surface, bool* opaque) {
    SDL_RendererInfo info{};
    Uint32 format = SDL_PIXELFORMAT_ARGB8888;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        !SDL_ISPIXELFORMAT_INDEXED(info.texture_formats[0]) &&
        SDL_ISPIXELFORMAT_ALPHA(info.texture_formats[0]))
        format = info.texture_formats[0];
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
    SDL_Surface* source = converted ? converted : surface;
    if (opaque) *opaque = source->format->BytesPerPixel == 4 && allOpaque(source);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, source);
    if (converted) SDL_FreeSurface(converted);
    if (!t) {
        logLine(std::string("sprite: cannot make a texture: ") + SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

const SpriteTexture& SpriteCache::get(std::string_view path) {
    if (auto it = sprites_.find(path); it != sprites_.end()) return it->second;
    std::string key(path);
    SpriteTexture s = load(key);
    return sprites_.emplace(std::move(key), s).first->second;
}

SpriteTexture SpriteCache::load(const std::string& path) {
    if (SDL_Surface* surface = IMG_Load(spriteFile(path).c_str())) {
        SpriteTexture s{nullptr, surface->w, surface->h, false, false};
        s.texture = makeTexture(renderer_, surface, &s.opaque);
        SDL_FreeSurface(surface);
        if (s.texture) return s;
    }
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
    placeholder_ = {makeTexture(renderer_, surface), kSize, kSize, true, true};
    SDL_FreeSurface(surface);
    return placeholder_;
}

}  // namespace engine
