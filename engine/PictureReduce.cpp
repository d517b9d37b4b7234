/*
 * Shrinks a picture by area averaging, one source row at a time. shares() works out beforehand how
 * each source column and row splits between output pixels. add() then reduces a row across and
 * spreads it over two accumulating output rows, and emit() writes a row once no more source
 * reaches it. Colours stay multiplied by alpha until argbOf() undoes that.
 */
#include "engine/PictureReduce.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {
namespace {
using Share = RowReducer::Share;
using Weighted = RowReducer::Weighted;

// The weights reaching one output pixel sum to 1. Going from 5 to 2, k is 2.5: source pixels 0 and
// 1 give 0.4 each to output 0, pixel 2 gives 0.2 to each output, and pixels 3 and 4 give 0.4 each
// to output 1.
std::vector<Share> shares(int from, int to) {
    const double k = static_cast<double>(from) / to;  // source pixels per output pixel, >= 1
    std::vector<Share> out(static_cast<size_t>(from));
    for (int j = 0; j < from; ++j) {
        const int i = std::min(to - 1, static_cast<int>(j / k));
        const double inFirst = std::clamp((i + 1) * k - j, 0.0, 1.0);
        Share s{i, static_cast<float>(inFirst / k), static_cast<float>((1.0 - inFirst) / k)};
        // The last output pixel has no neighbour, so any rounding remainder is folded into it
        // rather than lost.
        if (i + 1 >= to) s = {i, s.w0 + s.w1, 0.0f};
        out[static_cast<size_t>(j)] = s;
    }
    return out;
}

Weighted weighted(float r, float g, float b, float a) {
    // Red 200 at alpha 51 counts as 200 * 0.2 = 40, so faint pixels pull the average less.
    const float k = a * (1.0f / 255.0f);
    return Weighted{a, r, g, b} * Weighted{1.0f, k, k, k};
}

template <PixelLayout L>
Weighted pixelAt(const uint8_t* row, int x) {
    if constexpr (L == PixelLayout::Argb8888) {
        uint32_t p;
        // Copied rather than read through a cast pointer, so the row needs no 4-byte alignment.
        std::memcpy(&p, row + 4 * x, 4);
        return weighted(float((p >> 16) & 0xFF), float((p >> 8) & 0xFF), float(p & 0xFF), float(p >> 24));
    } else if constexpr (L == PixelLayout::Rgba32) {
        const uint8_t* p = row + 4 * x;
        return weighted(p[0], p[1], p[2], p[3]);
    } else {
        const uint8_t* p = row + 3 * x;
        return Weighted{255.0f, float(p[0]), float(p[1]), float(p[2])};
    }
}

// Back from an alpha-weighted average to a straight ARGB pixel.
inline uint32_t argbOf(Weighted v) {
    // An almost transparent pixel becomes fully clear, which also avoids dividing by zero below.
    if (v[0] < 0.5f) return 0;
    const float k = 255.0f / v[0];
    // Opaque red averaged equally with a clear pixel has alpha 127.5 and weighted red 127.5; k is
    // 2, so red returns to 255. The added 0.5 makes the later truncation round to nearest.
    const Weighted c = v * Weighted{1.0f, k, k, k} + 0.5f;
    auto byte = [](float x) { return static_cast<uint32_t>(std::clamp(x, 0.0f, 255.0f)); };
    return byte(c[0]) << 24 | byte(c[1]) << 16 | byte(c[2]) << 8 | byte(c[3]);
}
}  // namespace

// `current_` and `next_` take their size from `across_`, so that member must stay declared before
// them.
RowReducer::RowReducer(int fromWidth, int fromHeight, PixelLayout layout, const PixelTarget& to)
    : fromWidth_(fromWidth), fromHeight_(fromHeight), layout_(layout), to_(to),
      columns_(shares(fromWidth, to.width)), rows_(shares(fromHeight, to.height)),
      across_(static_cast<size_t>(to.width) + 1), current_(across_.size()), next_(across_.size()) {
    assert(to.width >= 1 && to.width <= fromWidth && to.height >= 1 && to.height <= fromHeight &&
           "a picture is only ever made smaller");
}

void RowReducer::emit(int y) {
    auto* out = reinterpret_cast<uint32_t*>(to_.bytes + static_cast<ptrdiff_t>(y) * to_.pitch);
    for (int x = 0; x < to_.width; ++x) out[x] = argbOf(current_[static_cast<size_t>(x)]);
}

void RowReducer::addRow(const uint8_t* row) {
    // Rows beyond the source height are ignored, as the share table has no entry for them.
    if (done()) return;
    switch (layout_) {
        case PixelLayout::Argb8888: add<PixelLayout::Argb8888>(row); break;
        case PixelLayout::Rgba32: add<PixelLayout::Rgba32>(row); break;
        case PixelLayout::Rgb24: add<PixelLayout::Rgb24>(row); break;
    }
    // No later row is left to trigger the last output row, so it is written here.
    if (++sourceRow_ == fromHeight_) emit(outputRow_);
}

template <PixelLayout L>
void RowReducer::add(const uint8_t* src) {
    const Share& r = rows_[static_cast<size_t>(sourceRow_)];
    // This row starts a new output row, so the old one is complete. What earlier rows already gave
    // to the new one is in `next_`, which becomes `current_`; the other buffer is cleared for
    // reuse.
    if (r.first != outputRow_) {
        emit(outputRow_);
        outputRow_ = r.first;
        std::swap(current_, next_);
        std::fill(next_.begin(), next_.end(), Weighted{});
    }
    // Source columns go to output pixels in order, never skipping one: the two pixels being
    // added to stay in registers and each is stored once.
    Weighted inFirst{}, inNext{};
    int at = 0;
    for (int sx = 0; sx < fromWidth_; ++sx) {
        const Share& c = columns_[static_cast<size_t>(sx)];
        if (c.first != at) {
            across_[static_cast<size_t>(at)] = inFirst;
            inFirst = inNext;
            inNext = Weighted{};
            at = c.first;
        }
        const Weighted v = pixelAt<L>(src, sx);
        inFirst += v * c.w0;
        inNext += v * c.w1;
    }
    // The loop stores a pixel only on moving past it, so the last two are stored here. The second
    // may land in the spare slot, which emit() never writes out.
    across_[static_cast<size_t>(at)] = inFirst;
    across_[static_cast<size_t>(at) + 1] = inNext;
    for (size_t x = 0; x < across_.size(); ++x) {
        current_[x] += across_[x] * r.w0;
        next_[x] += across_[x] * r.w1;
    }
}

void reducePicture(const PixelRows& from, uint8_t* to, int width, int height, int pitch) {
    RowReducer reducer(from.width, from.height, from.layout, {to, width, height, pitch});
    for (int y = 0; y < from.height; ++y) reducer.addRow(from.bytes + static_cast<ptrdiff_t>(y) * from.pitch);
}

}  // namespace engine
