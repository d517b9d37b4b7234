#pragma once
// Pictures prepared at the exact pixel size, tint and mirroring they are drawn with.
//
// The software renderer blends an unscaled, untinted picture three to four times faster than a
// scaled or tinted one, so a picture drawn the same way frame after frame is worth preparing
// once. A request seen for the first time only notes the way it is drawn (the caller draws
// directly); from its second frame on it is prepared and reused. So a sprite whose size or tint
// animates every frame never pays for preparations it would throw away. Bounded by count and by
// bytes, least recently used out first; a copy used in the current frame stays until the next
// (a frame's drawing may be recorded before it runs).
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include "engine/SpriteCache.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;

namespace engine {

class PreparedTextures {
public:
    struct Request {
        SDL_Texture* source;  // a software renderer's ARGB8888 texture (SpriteTexture::readable)
        int16_t srcX, srcY, srcW, srcH;
        int16_t width, height;  // output pixels
        uint32_t tint;          // 0xRRGGBBAA
        bool flipH, flipV;
        // A turned copy (angle not 0): the picture turned as SDL's software renderer turns it,
        // untinted, in a `width` x `height` picture where the copy's whole-pixel destination
        // rectangle starts at (`atX`, `atY`) plus the destination's fractions (bits of the
        // floats), turned `angle` degrees about `pivot`; `srcW` x `srcH` of the source are
        // drawn at `turnedW` x `turnedH`.
        float angle = 0, pivotX = 0, pivotY = 0, fracX = 0, fracY = 0, turnedW = 0, turnedH = 0;
        int16_t atX = 0, atY = 0;
        bool operator==(const Request&) const = default;
    };

    PreparedTextures(SDL_Renderer* renderer, size_t maxEntries = 1024,
                     size_t maxBytes = 24u << 20);
    ~PreparedTextures();
    PreparedTextures(const PreparedTextures&) = delete;
    PreparedTextures& operator=(const PreparedTextures&) = delete;

    // Starts the next frame (a request made in an earlier frame may be prepared).
    void nextFrame() { ++frame_; }
    // Drops every prepared copy (their source pictures may be about to go).
    void clear();
    // Drops the copies made from `source` (a picture about to go); the others stay.
    void dropCopiesOf(SDL_Texture* source);
    // How many copies used in the frame before or in this one were let go over the budget (a
    // new copy may then take an address the last frame drew).
    uint64_t recentDrops() const { return recentDrops_; }
    // A prepared copy and its visible part (see SpriteTexture::visible).
    struct Prepared {
        SDL_Texture* texture = nullptr;
        PixelRect visible;
    };
    // The prepared copy, or nullptr when the caller should draw directly for now.
    const Prepared* get(const Request& r);

private:
    struct Hash {
        size_t operator()(const Request& r) const;
    };
    struct Entry {
        Request request;
        Prepared prepared;
        uint64_t firstFrame = 0;
        uint64_t lastFrame = 0;
        size_t bytes = 0;
    };
    using Entries = std::list<Entry>;  // most recently used first

    Prepared prepare(const Request& r);
    // The turned picture of `r`, as SDL's software renderer would blend it, on transparent.
    SDL_Surface* turn(const Request& r, SDL_Surface* source);
    void evictOverBudget();

    SDL_Renderer* renderer_;
    size_t maxEntries_, maxBytes_;
    size_t bytes_ = 0;
    uint64_t frame_ = 1;
    uint64_t recentDrops_ = 0;
    Entries entries_;
    std::unordered_map<Request, Entries::iterator, Hash> index_;
};

}  // namespace engine
