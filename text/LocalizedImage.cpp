/*
 * Finds an object name's row by scanning the table in order; the pointer points into the caller's
 * table.
 */
#include "text/LocalizedImage.h"

#include <algorithm>

namespace text {

const TranslatedImage* findRow(std::span<const TranslatedImage> table, std::string_view name) {
    auto it = std::find_if(table.begin(), table.end(),
                           [name](const TranslatedImage& row) { return row.name == name; });
    return it == table.end() ? nullptr : &*it;
}

}  // namespace text
