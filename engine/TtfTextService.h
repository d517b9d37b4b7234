#pragma once
// Text measuring and font loading with real fonts (SDL_ttf).
//
// Layout is done at a fixed reference scale (kLayoutPixelsPerUnit pixels per world unit, the
// scale of a 1080-pixel-tall output), so a label wraps the same way whatever the window size.
// Fonts are assets-relative paths ("fonts/DejaVuSans.ttf"), each opened once per pixel size and
// kept until the service goes. A font that cannot be opened is logged once and replaced by
// DejaVu Sans; if even that is missing, texts lay out as one line per paragraph.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.h"

struct _TTF_Font;

namespace engine {

class TtfTextService : public TextService {
public:
    static constexpr float kLayoutPixelsPerUnit = 54.0f;  // 1080 pixels / 20 world units
    static constexpr std::string_view kFallbackFont = "fonts/DejaVuSans.ttf";

    TtfTextService();
    ~TtfTextService() override;
    TtfTextService(const TtfTextService&) = delete;
    TtfTextService& operator=(const TtfTextService&) = delete;

    std::vector<TextLine> layout(std::string_view font, float size, std::string_view utf8,
                                 float width) override;
    bool hasGlyphs(std::string_view font, std::string_view utf8) override;

    // The font at `pixelSize` (at least 1), or its fallback; nullptr when no font can be opened.
    _TTF_Font* font(std::string_view path, int pixelSize);

private:
    _TTF_Font* open(const std::string& path, int pixelSize);
    // Width in pixels of utf8[from, to).
    int measure(_TTF_Font* f, std::string_view utf8, size_t from, size_t to);
    void layoutParagraph(_TTF_Font* f, std::string_view utf8, size_t begin, size_t end,
                         int maxWidth, std::vector<TextLine>& out);

    // path -> pixel size -> font (nullptr: could not be opened)
    std::map<std::string, std::map<int, _TTF_Font*>, std::less<>> fonts_;
    std::vector<std::string> reportedMissing_;
    std::string scratch_;  // NUL-terminated copy of the candidate line being measured
    bool initialised_ = false;
};

}  // namespace engine
