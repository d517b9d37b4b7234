#pragma once
// Arabic shaping for live labels: text in logical order becomes the contextual presentation
// forms (Arabic Presentation Forms-B, lam-alef ligatures included) in left-to-right display
// order, so a renderer that only draws glyphs left to right shows it joined and right to left.
// Every line of the text is shaped on its own, with a right-to-left base direction; line-feeds
// stay where they are. The label's font needs the presentation forms (DejaVu Sans has them).
#include <string>
#include <string_view>

namespace engine {

struct ArabicShaping {
    bool diacritics = false;     // keep the harakat; off drops them
    bool easternDigits = false;  // show 0-9 as Eastern Arabic-Indic digits
};

std::string shapeArabic(std::string_view logicalUtf8, ArabicShaping options = {});

}  // namespace engine
