#include "engine/PictureReduce.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// How one source column (or row) splits between the output pixels it overlaps: `w0` of it goes
// to output pixel `first`, `w1` to the next one (a source pixel is never wider than an output
// pixel, so it overlaps two at most). Weights are shares of the output pixel's area.
struct Share {
    int first;
    float w0, w1;
};

std::vector<Share> shares(int from, int to) {
    const double k = static_cast<double>(from) / to;  // source pixels per output pixel, >= 1
    std::vector<Share> out(static_cast<size_t>(from));
    for (int j = 0; j < from; ++j) {
        const int i = std::min(to - 1, static_cast<int>(j / k));
        const double inFirst = std::clamp((i + 1) * k - j, 0.0, 1.0);
        Share s{i, static_cast<float>(inFirst / k), static_cast<float>((1.0 - inFirst) / k)};
        if (i + 1 >= to) s = {i, s.w0 + s.w1, 0.0f};
        out[static_cast<size_t>(j)] = s;
    }
    return out;
}

// Alpha (0-255) and the colours multiplied by alpha / 255, as one vector of four, so that the
// sums below are one instruction each.
typedef float Weighted __attribute__((vector_size(16)));

Weighted weighted(float r, float g, float b, float a) {
    const float k = a * (1.0f / 255.0f);
    return Weighted{a, r, g, b} * Weighted{1.0f, k, k, k};
}

template <PixelLayout L>
Weighted pixelAt(const uint8_t* row, int x) {
    if constexpr (L == PixelLayout::Argb8888) {
        uint32_t p;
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
    if (v[0] < 0.5f) return 0;
    const float k = 255.0f / v[0];
    const Weighted c = v * Weighted{1.0f, k, k, k} + 0.5f;
    auto byte = [](float x) { return static_cast<uint32_t>(std::clamp(x, 0.0f, 255.0f)); };
    return byte(c[0]) << 24 | byte(c[1]) << 16 | byte(c[2]) << 8 | byte(c[3]);
}

template <PixelLayout L>
void reduce(const PixelRows& from, uint8_t* to, int width, int height, int pitch) {
    const std::vector<Share> columns = shares(from.width, width), rows = shares(from.height, height);
    // One source row reduced across, then added into the (at most two) output rows it covers;
    // an output row is written once no later source row reaches it.
    // (`across` has one spare pixel at the end, so every source pixel adds to two without a test.)
    std::vector<Weighted> across(static_cast<size_t>(width) + 1), current(across.size()), next(across.size());
    int row = 0;
    auto emit = [&](int y) {
        auto* out = reinterpret_cast<uint32_t*>(to + static_cast<ptrdiff_t>(y) * pitch);
        for (int x = 0; x < width; ++x) out[x] = argbOf(current[static_cast<size_t>(x)]);
    };
    for (int sy = 0; sy < from.height; ++sy) {
        const Share& r = rows[static_cast<size_t>(sy)];
        if (r.first != row) {
            emit(row);
            row = r.first;
            std::swap(current, next);
            std::fill(next.begin(), next.end(), Weighted{});
        }
        // Source columns go to output pixels in order, never skipping one: the two pixels being
        // added to stay in registers and each is stored once.
        const uint8_t* src = from.bytes + static_cast<ptrdiff_t>(sy) * from.pitch;
        Weighted inFirst{}, inNext{};
        int at = 0;
        for (int sx = 0; sx < from.width; ++sx) {
            const Share& c = columns[static_cast<size_t>(sx)];
            if (c.first != at) {
                across[static_cast<size_t>(at)] = inFirst;
                inFirst = inNext;
                inNext = Weighted{};
                at = c.first;
            }
            const Weighted v = pixelAt<L>(src, sx);
            inFirst += v * c.w0;
            inNext += v * c.w1;
        }
        across[static_cast<size_t>(at)] = inFirst;
        across[static_cast<size_t>(at) + 1] = inNext;
        for (size_t x = 0; x < across.size(); ++x) {
            current[x] += across[x] * r.w0;
            next[x] += across[x] * r.w1;
        }
    }
    emit(row);
}
}  // namespace

void reducePicture(const PixelRows& from, uint8_t* to, int width, int height, int pitch) {
    assert(width >= 1 && width <= from.width && height >= 1 && height <= from.height &&
           "a picture is only ever made smaller");
    switch (from.layout) {
        case PixelLayout::Argb8888: return reduce<PixelLayout::Argb8888>(from, to, width, height, pitch);
        case PixelLayout::Rgba32: return reduce<PixelLayout::Rgba32>(from, to, width, height, pitch);
        case PixelLayout::Rgb24: return reduce<PixelLayout::Rgb24>(from, to, width, height, pitch);
    }
}

}  // namespace engine
