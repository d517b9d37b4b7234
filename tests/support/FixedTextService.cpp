/*
 * Cuts text into lines by counting one size unit per byte, breaking at newlines and otherwise at
 * the last space that fits.
 */
#include "tests/support/FixedTextService.h"

#include <algorithm>

namespace fktest {

std::vector<engine::TextLine> FixedTextService::layout(std::string_view, float size,
                                                       std::string_view text, float width) {
    std::vector<engine::TextLine> lines;
    // Width 3.5 at size 1 gives 3 bytes a line; without a positive width and size nothing wraps.
    const int perLine = width > 0 && size > 0 ? std::max(1, static_cast<int>(width / size)) : 1 << 30;
    int start = 0;
    // The <= gives empty text, or text ending in a newline, its empty last line.
    while (start <= static_cast<int>(text.size())) {
        int end = start, lastSpace = -1;
        while (end < static_cast<int>(text.size()) && text[end] != '\n' && end - start < perLine) {
            if (text[end] == ' ') lastSpace = end;
            ++end;
        }
        if (end < static_cast<int>(text.size()) && text[end] != '\n' && lastSpace > start) end = lastSpace;
        lines.push_back({start, start, end - start});
        if (end >= static_cast<int>(text.size())) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace fktest
