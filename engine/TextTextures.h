#pragma once
// Rendered label lines: one texture per (font at a pixel size, colour, line text), in the label's
// colour (tinting at draw time is the software renderer's slowest path). The most recently used lines are kept
// (a bounded LRU): a label whose text changes every frame renders only its new lines and pushes
// the stale ones out, and a steady label is a lookup. A line used in the current frame stays
// until the next (a frame's drawing may be recorded before it runs).
#include <cstddef>
#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;
struct SDL_Color;

namespace engine {

class TextTextures {
public:
    struct LineTexture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    TextTextures(SDL_Renderer* renderer, size_t capacity = 256);
    ~TextTextures();
    TextTextures(const TextTextures&) = delete;
    TextTextures& operator=(const TextTextures&) = delete;

    // nullptr for an empty line or when the line cannot be rendered.
    // The colour's alpha is not part of the picture: apply it as the texture's alpha mod.
    const LineTexture* get(_TTF_Font* font, std::string_view line, SDL_Color color);
    size_t size() const { return entries_.size(); }
    void nextFrame() { ++frame_; }
    // How many lines used in the frame before were let go (a new line may then take an
    // address the last frame drew).
    uint64_t recentDrops() const { return recentDrops_; }

private:
    struct KeyView {
        const _TTF_Font* font;
        uint32_t rgb;
        std::string_view text;
    };
    struct Key {
        const _TTF_Font* font;
        uint32_t rgb;
        std::string text;
        operator KeyView() const { return {font, rgb, text}; }
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(KeyView k) const {
            return std::hash<std::string_view>{}(k.text) ^ (std::hash<const void*>{}(k.font) << 1) ^
                   (static_cast<size_t>(k.rgb) << 7);
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const {
            return a.font == b.font && a.rgb == b.rgb && a.text == b.text;
        }
    };
    struct Entry {
        Key key;
        LineTexture line;
        uint64_t lastFrame = 0;
    };
    using Entries = std::list<Entry>;  // most recently used first

    SDL_Renderer* renderer_;
    size_t capacity_;
    Entries entries_;
    std::unordered_map<Key, Entries::iterator, Hash, Equal> index_;
    std::string scratch_;
    uint64_t frame_ = 1;
    uint64_t recentDrops_ = 0;  // NUL-terminated copy of the line for SDL_ttf
};

}  // namespace engine
