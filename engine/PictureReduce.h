#pragma once
// Making a picture smaller once, right after it is decoded, so it is held at the size it is
// drawn at rather than at the size of its file.
//
// Each output pixel is the average of the source area it covers (fractional edges weighted by
// how much of them it covers), taken over colours weighted by their alpha: a smaller picture
// keeps every detail's share of colour, and the see-through pixels around a shape (often black
// with zero alpha) do not darken its edges. The source is read in the layout the decoder gave,
// so a reduced picture needs no full-size conversion first, and it can be fed one row at a time
// as a decoder makes them (RowReducer): a big file is then never held whole.
#include <cstdint>
#include <vector>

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

// Where reduced pixels go: width x height ARGB8888 pixels, rows `pitch` bytes apart.
struct PixelTarget {
    uint8_t* bytes;
    int width, height;
    int pitch;
};

// Reduces a picture of fromWidth x fromHeight pixels given one row at a time, top first, into
// `to` (each side at least 1 and at most the source's). An output row is written as soon as no
// later source row reaches it; after the last source row every one is.
class RowReducer {
public:
    RowReducer(int fromWidth, int fromHeight, PixelLayout layout, const PixelTarget& to);
    void addRow(const uint8_t* row);
    bool done() const { return sourceRow_ == fromHeight_; }

    // One source column (or row) split between the output pixels it overlaps: `w0` of it goes
    // to output pixel `first`, `w1` to the next one (a source pixel is never wider than an output
    // pixel, so it overlaps two at most). Weights are shares of the output pixel's area.
    struct Share {
        int first;
        float w0, w1;
    };
    // Alpha (0-255) and the colours multiplied by alpha / 255, as one vector of four, so that
    // the sums are one instruction each.
    typedef float Weighted __attribute__((vector_size(16)));

private:
    template <PixelLayout L>
    void add(const uint8_t* row);
    void emit(int y);

    int fromWidth_, fromHeight_;
    PixelLayout layout_;
    PixelTarget to_;
    std::vector<Share> columns_, rows_;
    // One source row reduced across, then added into the (at most two) output rows it covers.
    // (`across_` has one spare pixel at the end, so every source pixel adds to two without a test.)
    std::vector<Weighted> across_, current_, next_;
    int outputRow_ = 0, sourceRow_ = 0;
};

// Writes `from` reduced to width x height ARGB8888 pixels (rows `pitch` bytes apart) at `to`.
// Each side is at least 1 and at most `from`'s.
void reducePicture(const PixelRows& from, uint8_t* to, int width, int height, int pitch);

}  // namespace engine
