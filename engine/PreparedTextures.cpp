/*
 * Keeps a least-recently-used list of drawing requests and, for those that come back in a later
 * frame, a texture already scaled, tinted, mirrored or turned. A list holds the entries and a hash
 * index points into it, so the two must change together, along with the running byte total. A
 * request enters as a bare note, gains its texture on a later frame's lookup, and leaves through
 * the budget, a dropped source or a full clear. The frame counter drives both preparation and
 * eviction, so the caller has to advance it once per frame.
 */
#include "engine/PreparedTextures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/Log.h"

namespace engine {
namespace {
uint32_t bitsOf(float f) {
    uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

Uint32* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
}

// Multiplies every ARGB8888 pixel by the tint, alpha included.
void applyTint(SDL_Surface* s, uint32_t tint) {
    // The tint is laid out RRGGBBAA but pixels are AARRGGBB, so the channels are taken apart by
    // name. Adding 127 before dividing by 255 rounds to nearest: 128 times 128 gives 16511 / 255 =
    // 64, and a factor of 255 leaves a channel unchanged.
    const uint32_t r = tint >> 24, g = (tint >> 16) & 0xFF, b = (tint >> 8) & 0xFF, a = tint & 0xFF;
    if (tint == 0xFFFFFFFFu) return;
    auto mul = [](uint32_t c, uint32_t m) { return (c * m + 127) / 255; };
    for (int y = 0; y < s->h; ++y) {
        Uint32* row = rowOf(s, y);
        for (int x = 0; x < s->w; ++x) {
            const Uint32 p = row[x];
            row[x] = mul(p >> 24, a) << 24 | mul((p >> 16) & 0xFF, r) << 16 |
                     mul((p >> 8) & 0xFF, g) << 8 | mul(p & 0xFF, b);
        }
    }
}

void mirror(SDL_Surface* s, bool flipH, bool flipV) {
    if (flipH)
        for (int y = 0; y < s->h; ++y) std::reverse(rowOf(s, y), rowOf(s, y) + s->w);
    // Stopping at half the height swaps each pair once; going on would swap them back. With 5
    // rows, 0 and 4 then 1 and 3 change places and row 2 stays.
    if (flipV)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(rowOf(s, y), rowOf(s, y) + s->w, rowOf(s, s->h - 1 - y));
}
}  // namespace

size_t PreparedTextures::Hash::operator()(const Request& r) const {
    size_t h = std::hash<const void*>{}(r.source);
    // Fields are packed into 64-bit words, and going through uint16_t stops a negative coordinate
    // from spreading its sign bits over its neighbours: -1 becomes 0xFFFF. A field added to
    // Request belongs here too, or requests differing only in it will collide.
    for (uint64_t v : {uint64_t(uint16_t(r.srcX)) << 48 | uint64_t(uint16_t(r.srcY)) << 32 |
                           uint64_t(uint16_t(r.srcW)) << 16 | uint16_t(r.srcH),
                       uint64_t(uint16_t(r.width)) << 48 | uint64_t(uint16_t(r.height)) << 32 |
                           r.tint,
                       uint64_t(r.flipH) << 1 | uint64_t(r.flipV),
                       uint64_t(bitsOf(r.angle)) << 32 | bitsOf(r.pivotX),
                       uint64_t(bitsOf(r.pivotY)) << 32 | bitsOf(r.fracX),
                       uint64_t(bitsOf(r.fracY)) << 32 | uint32_t(uint16_t(r.atX)) << 16 | uint16_t(r.atY),
                       uint64_t(bitsOf(r.turnedW)) << 32 | bitsOf(r.turnedH)})
        h = (h ^ std::hash<uint64_t>{}(v)) * 0x9E3779B97F4A7C15ull;
    return h;
}

// At least one entry is allowed because eviction never removes the last one.
PreparedTextures::PreparedTextures(SDL_Renderer* renderer, size_t maxEntries, size_t maxBytes)
    : renderer_(renderer), maxEntries_(std::max<size_t>(1, maxEntries)), maxBytes_(maxBytes) {}

// The textures belong to the renderer, so this must run while it still exists.
PreparedTextures::~PreparedTextures() {
    for (auto& e : entries_)
        if (e.prepared.texture) SDL_DestroyTexture(e.prepared.texture);
}

void PreparedTextures::clear() {
    for (auto& e : entries_)
        if (e.prepared.texture) SDL_DestroyTexture(e.prepared.texture);
    // Notes without a texture go as well, so every picture is drawn directly again until a later
    // frame asks for it.
    entries_.clear();
    index_.clear();
    bytes_ = 0;
}

void PreparedTextures::dropCopiesOf(SDL_Texture* source) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->request.source != source) {
            ++it;
            continue;
        }
        if (it->prepared.texture) SDL_DestroyTexture(it->prepared.texture);
        bytes_ -= it->bytes;
        // The index entry goes first, since its key is read from the list entry erased on the next
        // line.
        index_.erase(it->request);
        it = entries_.erase(it);
    }
}

// The returned pointer leads into the list entry, which does not move when the order changes. It
// lasts until that entry is evicted, dropped or cleared.
const PreparedTextures::Prepared* PreparedTextures::get(const Request& r) {
    if (!r.source || r.width <= 0 || r.height <= 0 || r.srcW <= 0 || r.srcH <= 0) return nullptr;
    auto it = index_.find(r);
    if (it == index_.end()) {
        entries_.push_front({r, {}, frame_, frame_, 0});
        index_.emplace(r, entries_.begin());
        evictOverBudget();
        return nullptr;
    }
    // Splicing moves the entry to the front without invalidating the iterator held in the index.
    entries_.splice(entries_.begin(), entries_, it->second);
    Entry& e = entries_.front();
    e.lastFrame = frame_;
    // A request first seen in frame 7 is prepared at its first lookup from frame 8 on; asking
    // twice within frame 7 prepares nothing.
    if (!e.prepared.texture && e.firstFrame < frame_) {
        e.prepared = prepare(r);
        // No frame number exceeds this one, so a failed preparation is not tried again while the
        // entry stays in the list.
        if (!e.prepared.texture) e.firstFrame = UINT64_MAX;  // drawn directly from now on
        e.bytes = e.prepared.texture ? size_t(r.width) * size_t(r.height) * 4 : 0;
        bytes_ += e.bytes;
        evictOverBudget();
        // The budget keeps what this frame used, so `e` is still there.
    }
    return e.prepared.texture ? &e.prepared : nullptr;
}

PreparedTextures::Prepared PreparedTextures::prepare(const Request& r) {
    // A software renderer's streaming texture locks to its own pixels: read them in place.
    int w = 0, h = 0;
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_QueryTexture(r.source, nullptr, nullptr, &w, &h) != 0 ||
        SDL_LockTexture(r.source, nullptr, &pixels, &pitch) != 0)
        return {};
    // This surface borrows the locked pixels instead of copying them, so it is freed before the
    // unlock below.
    SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* out = nullptr;
    if (source && r.angle != 0.0f) {
        out = turn(r, source);
    } else if (source && (out = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_ARGB8888))) {
        SDL_Rect src{r.srcX, r.srcY, r.srcW, r.srcH};
        if (SDL_SoftStretchLinear(source, &src, out, nullptr) != 0) {
            // Blending is turned off for the fallback so that alpha is copied as it is, not
            // blended onto the empty output.
            SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
            SDL_BlitScaled(source, &src, out, nullptr);
        }
    }
    SDL_FreeSurface(source);
    SDL_UnlockTexture(r.source);
    if (!out) return {};
    // A turned copy was already mirrored while it was drawn, and its request carries no tint to
    // apply.
    if (r.angle == 0.0f) {
        applyTint(out, r.tint);
        mirror(out, r.flipH, r.flipV);
    }
    // Measured after mirroring, so the rectangle matches the pixels as they will be drawn.
    const PixelRect visible = SpriteCache::visibleRect(out);
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, out);
    SDL_FreeSurface(out);
    if (!t) {
        logLine(std::string("sprite: cannot prepare a texture: ") + SDL_GetError());
        return {};
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return {t, visible};
}

// SDL's software renderer turns a blended copy into a picture of its own, then blends that onto
// the target. The same turn drawn without blending onto transparent pixels leaves that picture
// (SDL then writes the turned pixels as they are), so blending this one later gives the same
// pixels as turning it every frame.
SDL_Surface* PreparedTextures::turn(const Request& r, SDL_Surface* source) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, r.width, r.height, 32, SDL_PIXELFORMAT_ARGB8888);
    // A temporary renderer paints straight into `out`, which therefore has to outlive it.
    SDL_Renderer* painter = out ? SDL_CreateSoftwareRenderer(out) : nullptr;
    SDL_Texture* picture = painter ? SDL_CreateTextureFromSurface(painter, source) : nullptr;
    bool drawn = false;
    if (picture) {
        SDL_ScaleMode mode = SDL_ScaleModeNearest;
        // The new texture would otherwise use its own scale mode and could sample differently from
        // the source.
        if (SDL_GetTextureScaleMode(r.source, &mode) == 0) SDL_SetTextureScaleMode(picture, mode);
        SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
        const SDL_Rect src{r.srcX, r.srcY, r.srcW, r.srcH};
        // The whole-pixel start and the fraction add up to the true position: 3 and 0.25 place the
        // copy at 3.25.
        const SDL_FRect dst{static_cast<float>(r.atX) + r.fracX, static_cast<float>(r.atY) + r.fracY,
                            r.turnedW, r.turnedH};
        const SDL_FPoint pivot{r.pivotX, r.pivotY};
        const int flip = (r.flipH ? SDL_FLIP_HORIZONTAL : 0) | (r.flipV ? SDL_FLIP_VERTICAL : 0);
        // SDL may queue drawing commands, so the flush makes sure the pixels are in `out` before
        // the renderer goes.
        drawn = SDL_RenderCopyExF(painter, picture, &src, &dst, r.angle, &pivot, static_cast<SDL_RendererFlip>(flip)) == 0 &&
                SDL_RenderFlush(painter) == 0;
    }
    if (picture) SDL_DestroyTexture(picture);
    if (painter) SDL_DestroyRenderer(painter);
    if (!drawn && out) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    return out;
}

// Works from the least recently used end, so the first entry used in this frame means all those
// ahead of it were too.
void PreparedTextures::evictOverBudget() {
    while (entries_.size() > 1 && (entries_.size() > maxEntries_ || bytes_ > maxBytes_)) {
        Entry& old = entries_.back();
        if (old.lastFrame == frame_) return;  // everything is this frame's: over until the next
        // Counts textures last used in the previous frame; those of the current frame have already
        // ended the loop.
        if (old.prepared.texture && old.lastFrame + 1 == frame_) ++recentDrops_;
        if (old.prepared.texture) SDL_DestroyTexture(old.prepared.texture);
        bytes_ -= old.bytes;
        index_.erase(old.request);
        entries_.pop_back();
    }
}

}  // namespace engine
