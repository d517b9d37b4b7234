/*
 * Turns a font, a colour and a line of text into a texture, using a list in order of use and a
 * hash index that points into it. get() moves a hit to the front; a miss is rendered, and stale
 * entries leave from the back. The frame number stamped on an entry keeps it from being dropped in
 * the frame that used it.
 */
#include "engine/TextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/Log.h"
#include "engine/SpriteCache.h"

namespace engine {

TextTextures::TextTextures(SDL_Renderer* renderer, size_t capacity)
    : renderer_(renderer), capacity_(capacity < 1 ? 1 : capacity) {}

TextTextures::~TextTextures() {
    for (auto& e : entries_)
        if (e.line.texture) SDL_DestroyTexture(e.line.texture);
}

const TextTextures::LineTexture* TextTextures::get(_TTF_Font* font, std::string_view line,
                                                   SDL_Color color) {
    if (!font || line.empty()) return nullptr;
    const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    if (auto it = index_.find(KeyView{font, rgb, line}); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->lastFrame = frame_;
        // A line that failed to render stays cached without a texture, so repeated calls neither
        // retry nor log it again.
        return it->second->line.texture ? &it->second->line : nullptr;
    }
    scratch_.assign(line);
    LineTexture made;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, scratch_.c_str(), SDL_Color{color.r, color.g, color.b, 255})) {
        made = {SpriteCache::makeTexture(renderer_, s), s->w, s->h};
        SDL_FreeSurface(s);
    } else {
        logLine(std::string("text: cannot render a line: ") + TTF_GetError());
    }
    // The list may outgrow capacity_: 6 lines used in one frame all stay with a capacity of 4.
    while (entries_.size() >= capacity_ && entries_.back().lastFrame != frame_) {
        Entry& old = entries_.back();
        if (old.line.texture && old.lastFrame + 1 == frame_) ++recentDrops_;
        if (old.line.texture) SDL_DestroyTexture(old.line.texture);
        index_.erase(index_.find(KeyView(old.key)));
        entries_.pop_back();
    }
    entries_.push_front({Key{font, rgb, std::string(line)}, made, frame_});
    index_.emplace(entries_.front().key, entries_.begin());
    return made.texture ? &entries_.front().line : nullptr;
}

}  // namespace engine
