#pragma once
// Making a picture smaller once, right after it is decoded, so it is held at the size it is
// drawn at rather than at the size of its file.
//
// Each output pixel is the average of the source area it covers (fractional edges weighted by
// how much of them it covers), taken over colours weighted by their alpha: a smaller picture
// keeps every detail's share of colour, and the see-through pixels around a shape (often black
// with zero alpha) do not darken its edges. The source is read in the layout the decoder gave,
// so a reduced picture needs no full-size conversion first.
#include <cstdint>

namespace engine {

enum class PixelLayout {
    Argb8888,  // 32-bit words, alpha in the top byte (what the renderer draws from)
    Rgba32,    // bytes R, G, B, A (a PNG with alpha, as decoded)
    Rgb24,     // bytes R, G, B, opaque (a PNG without alpha)
};

struct PixelRows {
    const uint8_t* bytes;
    int width, height;
    int pitch;  // bytes from one row to the next
    PixelLayout layout;
};

// Writes `from` reduced to width x height ARGB8888 pixels (rows `pitch` bytes apart) at `to`.
// Each side is at least 1 and at most `from`'s.
void reducePicture(const PixelRows& from, uint8_t* to, int width, int height, int pitch);

}  // namespace engine
