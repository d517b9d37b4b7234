/*
 * Steps through UTF-8 by lead bytes alone; continuation bytes are not checked.
 */
#include "engine/Utf8.h"

namespace engine {

size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

int utf16Length(std::string_view utf8) {
    int units = 0;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = sequenceLength(static_cast<unsigned char>(utf8[i]));
        // "a", a euro sign and an emoji (1 + 3 + 4 bytes) give 1 + 1 + 2 = 4 units.
        units += n == 4 ? 2 : 1;
        i += n;
    }
    return units;
}

}  // namespace engine
