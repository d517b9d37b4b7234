#pragma once
// Rendered label lines: one texture per (font at a pixel size, line text), drawn in white and
// tinted when drawn, so a colour change costs nothing. The most recently used lines are kept
// (a bounded LRU): a label whose text changes every frame renders only its new lines and pushes
// the stale ones out, and a steady label is a lookup.
#include <cstddef>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct _TTF_Font;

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
    const LineTexture* get(_TTF_Font* font, std::string_view line);
    size_t size() const { return entries_.size(); }

private:
    struct KeyView {
        const _TTF_Font* font;
        std::string_view text;
    };
    struct Key {
        const _TTF_Font* font;
        std::string text;
        operator KeyView() const { return {font, text}; }
    };
    struct Hash {
        using is_transparent = void;
        size_t operator()(KeyView k) const {
            return std::hash<std::string_view>{}(k.text) ^ (std::hash<const void*>{}(k.font) << 1);
        }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a.font == b.font && a.text == b.text; }
    };
    struct Entry {
        Key key;
        LineTexture line;
    };
    using Entries = std::list<Entry>;  // most recently used first

    SDL_Renderer* renderer_;
    size_t capacity_;
    Entries entries_;
    std::unordered_map<Key, Entries::iterator, Hash, Equal> index_;
    std::string scratch_;  // NUL-terminated copy of the line for SDL_ttf
};

}  // namespace engine
