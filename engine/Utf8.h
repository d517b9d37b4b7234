#pragma once
// UTF-8 helpers for text that labels measure and cut: malformed bytes count as one character
// each, so bad input still advances.
#include <cstddef>
#include <string_view>

namespace engine {

// Bytes in the UTF-8 sequence that starts with `lead` (1 for stray continuation bytes).
size_t sequenceLength(unsigned char lead);

// Length of `utf8` in UTF-16 units, the unit of a label's line starts: every sequence is one
// unit, except the four-byte ones (outside the Basic Multilingual Plane), which are pairs.
int utf16Length(std::string_view utf8);

}  // namespace engine
