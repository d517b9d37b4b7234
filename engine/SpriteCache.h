#pragma once
// Loaded sprites: sprite resource path -> texture of one SDL renderer, in one hash map.
//
// The first get() of a path loads <assets>/<path>.png; every later one is a lookup. loadAll()
// loads many at once, decoding the files on worker threads (a scene's first frame). A path that
// cannot be loaded logs "sprite: missing <path>" once and yields the shared magenta and black
// checker, so a missing picture is visible and never fatal. Each picture is kept once: as its
// texture (which a software renderer can read back to prepare scaled copies).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr only if the renderer cannot make textures at all
    int width = 0, height = 0;       // pixels
    bool missing = false;
    bool opaque = false;    // no translucent pixel: may be copied without blending
    bool readable = false;  // a software renderer's texture, readable in ARGB8888 (lock it)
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
    // Loads every path not loaded yet, the files decoded side by side on worker threads and the
    // textures made here. Marks them all as used.
    void loadAll(const std::vector<std::string_view>& paths);
    size_t size() const { return sprites_.size(); }
    // Forgets which pictures were asked for; evictUnused() then frees every one not asked for
    // (or marked) since (references from get() are then invalid). Keeps a long session from
    // holding every scene's pictures at once.
    void clearUseMarks();
    void markUsed(std::string_view path);
    void evictUnused();

    // A texture for `surface` in ARGB8888, the software renderer's fast path; nullptr, logged,
    // on failure. The surface stays the caller's.
    static SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);
    // Takes `surface` (freed here) and makes the picture: texture, size, opacity. Release it
    // with release().
    static SpriteTexture makeSprite(SDL_Renderer* renderer, SDL_Surface* surface);
    static void release(SpriteTexture& sprite);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A picture read from its file, converted to ARGB8888, its opacity known: made on any thread.
    struct Decoded {
        SDL_Surface* pixels = nullptr;
        bool opaque = false;
    };
    static Decoded decode(SDL_Surface* loaded);
    static Decoded decodeFile(const std::string& path);
    static SpriteTexture makeSprite(SDL_Renderer* renderer, Decoded picture);
    // The picture for `path` from its decoded file; the placeholder, logged, when there is none.
    SpriteTexture finish(const std::string& path, Decoded picture);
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
