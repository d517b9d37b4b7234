/*
 * Shapes text for display one line at a time: shapeArabic splits at line-feeds and copies them
 * itself, while shapeLine decodes a line to code points, filters them, lets FriBidi join and
 * reorder the letters, and appends the re-encoded result to the shared output string.
 */
#include "engine/ArabicShaper.h"

#include <fribidi.h>

#include <vector>

namespace engine {
namespace {

bool isDiacritic(FriBidiChar c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

// FriBidi leaves a zero-width no-break space where a lam-alef ligature swallowed its alef.
constexpr FriBidiChar kLigatureFiller = 0xFEFF;

void shapeLine(std::string_view line, const ArabicShaping& options, std::string& out) {
    if (line.empty()) return;
    // Each character takes at least one byte of UTF-8, so the byte count bounds the number of
    // characters decoded.
    std::vector<FriBidiChar> logical(line.size() + 1);
    const FriBidiStrIndex n = fribidi_charset_to_unicode(
        FRIBIDI_CHAR_SET_UTF8, line.data(), static_cast<FriBidiStrIndex>(line.size()), logical.data());
    std::vector<FriBidiChar> kept;
    kept.reserve(static_cast<size_t>(n));
    for (FriBidiStrIndex i = 0; i < n; ++i) {
        FriBidiChar c = logical[static_cast<size_t>(i)];
        if (!options.diacritics && isDiacritic(c)) continue;
        // '7' becomes 0x0660 + 7 = 0x0667.
        if (options.easternDigits && c >= '0' && c <= '9') c = 0x0660 + (c - '0');
        kept.push_back(c);
    }
    // A line made only of dropped diacritics adds nothing; its line-feed still comes from
    // shapeArabic.
    if (kept.empty()) return;
    std::vector<FriBidiChar> visual(kept.size());
    FriBidiParType base = FRIBIDI_PAR_RTL;
    const auto len = static_cast<FriBidiStrIndex>(kept.size());
    if (!fribidi_log2vis(kept.data(), len, &base, visual.data(), nullptr, nullptr, nullptr)) {
        visual = kept;  // FriBidi refused (out of memory): the letters as they were typed
    }
    std::erase(visual, kLigatureFiller);
    // Four bytes per character at most, and the terminating NUL.
    std::vector<char> utf8(visual.size() * 4 + 1);
    const FriBidiStrIndex bytes = fribidi_unicode_to_charset(
        FRIBIDI_CHAR_SET_UTF8, visual.data(), static_cast<FriBidiStrIndex>(visual.size()), utf8.data());
    out.append(utf8.data(), static_cast<size_t>(bytes));
}

}  // namespace

std::string shapeArabic(std::string_view text, ArabicShaping options) {
    std::string out;
    // Two-byte Arabic letters become three-byte presentation forms, hence half as much again.
    out.reserve(text.size() * 3 / 2);
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('\n', begin);
        shapeLine(text.substr(begin, end == std::string_view::npos ? text.npos : end - begin),
                  options, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        // After a trailing line-feed begin equals text.size(), and substr yields an empty last
        // line.
        begin = end + 1;
    }
    return out;
}

}  // namespace engine
