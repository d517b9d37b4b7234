#pragma once
// Loaded sprites: sprite resource path -> texture of one SDL renderer, in one hash map.
//
// The first get() of a path loads <assets>/<path>.png; every later one is a lookup. loadAll()
// loads many at once, decoding the files on worker threads (a scene's first frame). A path that
// cannot be loaded logs "sprite: missing <path>" once and yields the shared magenta and black
// checker, so a missing picture is visible and never fatal. Each picture is kept once: as its
// texture (which a software renderer can read back to prepare scaled copies).
//
// Pictures are held at the size they are drawn at, not at the size of their files: a file is
// reduced right after decoding to the largest size it was asked for (a small window holds small
// pictures). One asked for without a size is held at the default scale of its file's pixels.
// A picture later drawn clearly larger than it is held is noted; growBigger() decodes those
// again, larger (a grown window, a picture that pops up bigger than it first showed).
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"
#include "engine/PictureReduce.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

// Pixels a picture is drawn at; 0 by 0 when not known.
struct PixelSize {
    int width = 0, height = 0;
    bool known() const { return width > 0 && height > 0; }
};

// A rectangle of a picture's pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct SpriteTexture {
    SDL_Texture* texture = nullptr;  // nullptr only if the renderer cannot make textures at all
    int width = 0, height = 0;       // pixels held (the file's, or fewer)
    int fileWidth = 0, fileHeight = 0;  // pixels of the picture's file
    bool missing = false;
    bool opaque = false;    // no translucent pixel: may be copied without blending
    bool readable = false;  // a software renderer's texture, readable in ARGB8888 (lock it)
    // The smallest rectangle holding every pixel that is not fully transparent (empty for an
    // invisible picture): blending the rest changes nothing.
    PixelRect visible;
    // The picture's own size in world units (100 of its file's pixels a unit).
    Vec2 naturalSize() const { return {fileWidth / 100.0f, fileHeight / 100.0f}; }
    bool reduced() const { return width < fileWidth || height < fileHeight; }
};

class SpriteCache {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    // A picture and the size a scene draws it at.
    struct Wanted {
        std::string_view path;
        PixelSize size;
    };

    explicit SpriteCache(SDL_Renderer* renderer);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The picture for `path`, drawn at `drawn` pixels.
    const SpriteTexture& get(std::string_view path, PixelSize drawn = {});
    // Loads every picture not loaded yet, at the largest size it is wanted at, the files decoded
    // side by side on worker threads and the textures made here. Marks them all as used.
    void loadAll(const std::vector<Wanted>& wanted);
    size_t size() const { return sprites_.size(); }
    // The share of a file's pixels kept (in each direction) for a picture asked for without a
    // size, at most 1: the renderer sets it from the screen's size.
    void setDefaultScale(float scale);
    // Whether a picture was drawn larger than it is held since the last growBigger().
    bool wantsBigger() const { return wantsBigger_; }
    // Decodes those pictures again at the larger size (with room to grow a little further), on
    // worker threads. Their textures change: copies made from the old ones must go first.
    void growBigger();
    // Forgets which pictures were asked for; evictUnused() then frees every one not asked for
    // (or marked) since (references from get() are then invalid). Keeps a long session from
    // holding every scene's pictures at once.
    void clearUseMarks();
    void markUsed(std::string_view path);
    void evictUnused();
    // The textures evictUnused() or letGoUnused() would free now.
    std::vector<SDL_Texture*> unusedTextures() const;
    // Frees the same pictures as evictUnused(), remembering the size each was held at: one
    // asked for again comes back at that size (or larger), so it draws as it did before it
    // went. evictUnused() forgets the sizes of those not marked since clearUseMarks() (what a
    // new scene does not show), as it frees the pictures.
    void letGoUnused();

    // A texture for `surface` in ARGB8888, the software renderer's fast path; nullptr, logged,
    // on failure. The surface stays the caller's.
    static SDL_Texture* makeTexture(SDL_Renderer* renderer, SDL_Surface* surface);
    // Takes `surface` (freed here) and makes the picture: texture, size, opacity. Release it
    // with release().
    static SpriteTexture makeSprite(SDL_Renderer* renderer, SDL_Surface* surface);
    static void release(SpriteTexture& sprite);
    // The visible part of an ARGB8888 surface (see SpriteTexture::visible).
    static PixelRect visibleRect(const SDL_Surface* surface);
    static PixelRect visibleRect(const PixelTarget& argb);

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    // A picture read from its file, converted to ARGB8888, reduced, its opacity known: made on
    // any thread.
    // Its pixels are in `pixels`, or already in `texture` (locked: a software renderer's,
    // made for it); neither when it could not be read.
    struct Decoded {
        SDL_Surface* pixels = nullptr;
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int fileWidth = 0, fileHeight = 0;
        bool opaque = false;
        PixelRect visible;
    };
    // What one decode is to make: the file, and the size to hold it at; decodeAll() may give
    // it a locked texture of the size it will be held at to decode into.
    struct Job {
        std::string path;
        PixelSize size;
        SDL_Texture* texture = nullptr;
        PixelTarget into{};
        // A copy made smaller at build time (engine/ReducedCopies.h) of exactly the size to hold
        // it at, read instead of the file; `file` is the full file's size.
        std::string copy;
        PixelSize file;
    };
    // The picture of `job` held at its size (or the default share of its pixels); no pixels
    // when it cannot be read. Any thread.
    static Decoded decode(const Job& job, float defaultScale);
    // The opacity and visible part of decoded pixels.
    static Decoded decoded(const PixelTarget& argb, int fileWidth, int fileHeight);
    // Decodes every job, the biggest pictures first, on worker threads (this one among them),
    // and hands each to `take` (on this thread, with its index in `jobs`) as soon as it is
    // decoded. Pictures bigger than a quarter of kDecodePixelBudget wait while the budget is
    // taken (one picture always goes, however big): a decode holds the pixels it makes, and
    // eight big ones at once would need several times what a scene keeps.
    static constexpr uint64_t kDecodePixelBudget = 1920u * 1080u * 3u / 2u;
    void decodeAll(std::vector<Job>& jobs, const std::function<void(size_t, Decoded)>& take) const;
    static SpriteTexture makeSprite(SDL_Renderer* renderer, Decoded picture);
    // The picture for `path` from its decoded file; the placeholder, logged, when there is none.
    SpriteTexture finish(const std::string& path, Decoded picture);
    const SpriteTexture& placeholder();

    struct Entry {
        SpriteTexture sprite;
        bool used = true;
        PixelSize bigger;  // drawn larger than held: the size to grow to
    };
    // Notes a picture drawn clearly larger than it is held, for growBigger().
    void noteDrawn(Entry& e, PixelSize drawn);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry, Hash, std::equal_to<>> sprites_;
    SpriteTexture placeholder_;
    // Pictures let go by letGoUnused(), and the sizes they were held at.
    struct LetGo {
        PixelSize held;
        bool used = false;
    };
    std::unordered_map<std::string, LetGo, Hash, std::equal_to<>> letGo_;
    // `wanted` grown to the size the picture was held at before it was let go.
    PixelSize asBefore(std::string_view path, PixelSize wanted) const;
    float defaultScale_ = 1.0f;
    bool wantsBigger_ = false;
};

}  // namespace engine
