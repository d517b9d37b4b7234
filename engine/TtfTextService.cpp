/*
 * Splits text into lines and opens the SDL_ttf fonts it measures them with. layout() cuts at
 * newlines and, when a width is given, passes each paragraph on for wrapping; its lines are byte
 * ranges into the caller's text plus a UTF-16 start. Fonts come from font(), are cached by path
 * and pixel size, and stay open until the service is destroyed. A failed open is cached as null,
 * so it is not tried again.
 */
#include "engine/TtfTextService.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Utf8.h"

namespace engine {
namespace {
// Decodes the code point at utf8[i] and advances i past it; malformed bytes read as U+FFFD.
char32_t nextCodePoint(std::string_view utf8, size_t& i) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const size_t n = sequenceLength(lead);
    if (n == 1 || i + n > utf8.size()) {
        ++i;
        return lead < 0x80 ? lead : U'\uFFFD';
    }
    // The mask keeps the lead byte's payload bits. With n = 3, E2 82 AC gives 2, then 0x82, then
    // 0x20AC.
    char32_t cp = lead & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += n;
    return cp;
}

int pixelSizeFor(float size) {
    return std::max(1, static_cast<int>(std::lround(size * TtfTextService::kLayoutPixelsPerUnit)));
}
}  // namespace

TtfTextService::TtfTextService() {
    initialised_ = TTF_Init() == 0;
    if (!initialised_) logLine(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TtfTextService::~TtfTextService() {
    for (auto& [path, sizes] : fonts_)
        for (auto& [px, f] : sizes)
            if (f) TTF_CloseFont(f);
    // Fonts must be closed before this call, which shuts down the library they rely on.
    if (initialised_) TTF_Quit();
}

_TTF_Font* TtfTextService::open(const std::string& path, int pixelSize) {
    auto& sizes = fonts_[path];
    if (auto it = sizes.find(pixelSize); it != sizes.end()) return it->second;
    TTF_Font* f = initialised_ ? TTF_OpenFont(assetFile(path).c_str(), pixelSize) : nullptr;
    // Logged once per path, however many sizes of it fail.
    if (!f && std::find(reportedMissing_.begin(), reportedMissing_.end(), path) ==
                  reportedMissing_.end()) {
        reportedMissing_.push_back(path);
        logLine("text: cannot open font " + path + ": " + TTF_GetError());
    }
    sizes.emplace(pixelSize, f);
    return f;
}

_TTF_Font* TtfTextService::font(std::string_view path, int pixelSize) {
    pixelSize = std::max(1, pixelSize);
    // The hot path (drawing every frame) must not build a key string on a hit.
    bool known = false;
    if (auto it = fonts_.find(path); it != fonts_.end()) {
        if (auto s = it->second.find(pixelSize); s != it->second.end()) {
            if (s->second) return s->second;
            // This path already failed at this size, so go straight to the fallback, which may
            // itself be null.
            known = true;
        }
    }
    if (!known)
        if (TTF_Font* f = open(std::string(path), pixelSize)) return f;
    return open(std::string(kFallbackFont), pixelSize);
}

// Measures bytes [from, to). The copy supplies the terminating NUL SDL_ttf needs; a failed
// measurement returns 0 and so counts as fitting.
int TtfTextService::measure(_TTF_Font* f, std::string_view utf8, size_t from, size_t to) {
    scratch_.assign(utf8.substr(from, to - from));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
    return w;
}

// Greedy wrapping: a line grows word by word while it fits; a break at a space drops that space.
void TtfTextService::layoutParagraph(_TTF_Font* f, std::string_view utf8, size_t begin,
                                     size_t end, int maxWidth, std::vector<TextLine>& out) {
    size_t lineStart = begin;
    while (true) {
        size_t lineEnd = utf8.find(' ', lineStart);  // the first word always stays
        if (lineEnd == std::string_view::npos || lineEnd > end) lineEnd = end;
        // With "aa bb cc", if "aa bb" fits but the whole does not, lineEnd goes from 2 to 5 and
        // stops; the next line starts at 6.
        while (lineEnd < end) {
            size_t next = utf8.find(' ', lineEnd + 1);
            if (next == std::string_view::npos || next > end) next = end;
            if (measure(f, utf8, lineStart, next) > maxWidth) break;
            lineEnd = next;
        }
        // The UTF-16 start counts from the beginning of the whole text, not of the paragraph.
        out.push_back({utf16Length(utf8.substr(0, lineStart)), static_cast<int>(lineStart),
                       static_cast<int>(lineEnd - lineStart)});
        if (lineEnd >= end) return;
        lineStart = lineEnd + 1;
    }
}

std::vector<TextLine> TtfTextService::layout(std::string_view fontPath, float size,
                                             std::string_view utf8, float width) {
    std::vector<TextLine> lines;
    TTF_Font* f = font(fontPath, pixelSizeFor(size));
    // Without a font nothing can be measured, so only newlines break lines.
    const bool wrap = width > 0.0f && f;
    const int maxWidth = static_cast<int>(std::lround(width * kLayoutPixelsPerUnit));
    size_t begin = 0;
    while (true) {
        size_t end = utf8.find('\n', begin);
        if (end == std::string_view::npos) end = utf8.size();
        if (wrap)
            layoutParagraph(f, utf8, begin, end, maxWidth, lines);
        else
            lines.push_back({utf16Length(utf8.substr(0, begin)), static_cast<int>(begin),
                             static_cast<int>(end - begin)});
        // Tested after the push, so empty text gives one empty line and "a\n" gives two lines, the
        // second empty.
        if (end >= utf8.size()) break;
        begin = end + 1;
    }
    return lines;
}

// The answer may describe the fallback font, since font() substitutes it. Empty text gives true
// once a font opens.
bool TtfTextService::hasGlyphs(std::string_view fontPath, std::string_view utf8) {
    TTF_Font* f = font(fontPath, pixelSizeFor(1.0f));
    if (!f) return false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = nextCodePoint(utf8, i);
        if (cp == U'\n') continue;
        if (!TTF_GlyphIsProvided32(f, cp)) return false;
    }
    return true;
}

}  // namespace engine
