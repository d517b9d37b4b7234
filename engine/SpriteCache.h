#pragma once
// Loaded sprites: sprite resource path -> texture of one SDL renderer, in one hash map.
//
// The first get() of a path loads <assets>/<path>.png; every later one is a lookup. A path that
// cannot be loaded logs "sprite: missing <path>" once and yields the shared magenta and black
// checker, so a missing picture is visible and never fatal. Textures live as long as the cache.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr only if the renderer cannot make textures at all
    int width = 0, height = 0;       // pixels
    bool missing = false;
    bool opaque = false;  // no translucent pixel: may be copied without blending
    SDL_Surface* pixels = nullptr;  // the picture in ARGB8888, for preparing scaled copies
    // The picture's own size in world units (100 pixels a unit).
    Vec2 naturalSize() const { return {width / 100.0f, height / 100.0f}; }
};

class SpriteCache {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    const SpriteTexture& get(std::string_view path);
    size_t size() const { return sprites_.size(); }
    // Forgets which pictures were asked for; evictUnused() then frees every one not asked for
    // since (references from get() are then invalid). Keeps a long session from holding every
    // scene's pictures at once.
    void clearUseMarks();
    void evictUnused();

    // A texture for `surface` in ARGB8888, the software renderer's fast path; nullptr, logged,
    // on failure. The surface stays the caller's.
    static SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);
    // Takes `surface` (freed here) and makes the picture: texture, size, opacity, pixels.
    // Release it with release().
    static SpriteTexture makeSprite(SDL_Renderer* renderer, SDL_Surface* surface);
    static void release(SpriteTexture& sprite);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    SpriteTexture load(const std::string& path);
    const SpriteTexture& placeholder();

    SDL_Renderer* renderer_;
    struct Entry {
        SpriteTexture sprite;
        bool used = true;
    };
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> sprites_;
    SpriteTexture placeholder_;
};

}  // namespace engine
