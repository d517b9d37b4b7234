// Pictures made smaller after decoding: area averages over alpha-weighted colour, read from each
// layout the decoder gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/PictureReduce.h"

namespace {
using engine::PixelLayout;

// Pixels written as ARGB words, stored in the layout asked for.
std::vector<uint8_t> stored(const std::vector<uint32_t>& argb, PixelLayout layout) {
    std::vector<uint8_t> out;
    for (uint32_t p : argb) {
        const uint8_t a = p >> 24, r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
        // Argb8888 is a whole word in the machine's byte order, hence the memcpy; the other two
        // layouts are single bytes in R, G, B order. Rgb24 drops the alpha, so only opaque
        // pictures survive it unchanged.
        if (layout == PixelLayout::Argb8888) {
            out.resize(out.size() + 4);
            std::memcpy(out.data() + out.size() - 4, &p, 4);
        } else if (layout == PixelLayout::Rgba32) {
            out.insert(out.end(), {r, g, b, a});
        } else {
            out.insert(out.end(), {r, g, b});
        }
    }
    return out;
}

// Runs reducePicture on tightly packed rows. The result is ARGB words whatever the input layout,
// and the 0xDEADBEEF fill makes a pixel that was never written show up as a mismatch.
std::vector<uint32_t> reduce(const std::vector<uint32_t>& argb, int w, int h, int toW, int toH,
                             PixelLayout layout) {
    const std::vector<uint8_t> bytes = stored(argb, layout);
    const int bytesPerPixel = layout == PixelLayout::Rgb24 ? 3 : 4;
    std::vector<uint32_t> out(size_t(toW) * size_t(toH), 0xDEADBEEF);
    engine::reducePicture({bytes.data(), w, h, w * bytesPerPixel, layout},
                          reinterpret_cast<uint8_t*>(out.data()), toW, toH, toW * 4);
    return out;
}

struct Case {
    const char* name;
    std::vector<uint32_t> picture;
    int w, h, toW, toH;
    std::vector<uint32_t> expect;
    // The layouts that can hold this picture; Rgb24 has no alpha, so it is left out where the
    // picture is see-through.
    std::vector<PixelLayout> layouts;
};

TEST(PictureReduce, AveragesTheAreaEachPixelCovers) {
    const std::vector<PixelLayout> all{PixelLayout::Argb8888, PixelLayout::Rgba32, PixelLayout::Rgb24};
    const std::vector<PixelLayout> withAlpha{PixelLayout::Argb8888, PixelLayout::Rgba32};
    const uint32_t teal = 0xFF1E8C78, black = 0xFF000000, white = 0xFFFFFFFF;
    // Three pixels to two: each output covers 1.5 inputs. With greys 0, 150 and 255 the left is (0
    // + 75) / 1.5 = 50 (0x32) and the right is (75 + 255) / 1.5 = 220 (0xDC). For red beside
    // see-through black, alpha averages to 127.5, stored as 0x80, while colour is weighted by
    // alpha, so red stays 255 instead of darkening to half.
    const std::vector<Case> cases = {
        {"one colour stays exactly that colour, whatever the ratio",
         std::vector<uint32_t>(7 * 5, teal), 7, 5, 3, 2, std::vector<uint32_t>(6, teal), all},
        {"the same size is a copy", {teal, black, white, teal}, 2, 2, 2, 2, {teal, black, white, teal}, all},
        {"a checker becomes its average", {black, white, white, black}, 2, 2, 1, 1, {0xFF808080}, all},
        {"a pixel on a boundary splits between the two it covers",
         {black, 0xFF969696, white}, 3, 1, 2, 1, {0xFF323232, 0xFFDCDCDC}, all},
        {"see-through black beside a shape leaves its colour alone, half covered",
         {0xFFFF0000, 0x00000000}, 2, 1, 1, 1, {0x80FF0000}, withAlpha},
        {"wholly see-through stays so", {0x00FFFFFF, 0x00000000}, 2, 1, 1, 1, {0x00000000}, withAlpha},
        {"a tall picture reduced down only keeps its columns",
         {black, white, black, white, black, white, black, white}, 2, 4, 2, 1, {black, white}, all},
    };
    for (const Case& c : cases)
        for (PixelLayout layout : c.layouts) {
            SCOPED_TRACE(testing::Message() << c.name << ", layout " << static_cast<int>(layout));
            const std::vector<uint32_t> got = reduce(c.picture, c.w, c.h, c.toW, c.toH, layout);
            ASSERT_EQ(got.size(), c.expect.size());
            // Each of the four bytes is compared by itself and may be off by one, which leaves
            // room for rounding.
            for (size_t i = 0; i < got.size(); ++i)
                for (int shift : {24, 16, 8, 0})
                    EXPECT_NEAR(int((got[i] >> shift) & 0xFF), int((c.expect[i] >> shift) & 0xFF), 1)
                        << "pixel " << i << ", bits from " << shift;
        }
}

TEST(PictureReduce, ALongReductionWritesEveryRowAndNothingPastThem) {
    // 1080 rows to 7 (a ratio that is not whole): every output row written, rows apart by pitch.
    constexpr int kW = 5, kH = 1080, kToW = 2, kToH = 7, kPitch = 3;  // pixels per output row
    const std::vector<uint32_t> picture(size_t(kW) * kH, 0xFF336699);
    const std::vector<uint8_t> bytes = stored(picture, PixelLayout::Argb8888);
    // Each row is two pixels plus one spare, 21 words in all. The marker value serves both checks:
    // it must vanish from the first two words of every row and stay in the third. Each output row
    // covers 1080 / 7, about 154.3, input rows, so most boundaries fall inside a row.
    std::vector<uint32_t> out(size_t(kPitch) * kToH, 0x12345678);
    engine::reducePicture({bytes.data(), kW, kH, kW * 4, PixelLayout::Argb8888},
                          reinterpret_cast<uint8_t*>(out.data()), kToW, kToH, kPitch * 4);
    for (int y = 0; y < kToH; ++y) {
        SCOPED_TRACE(y);
        EXPECT_EQ(out[size_t(y) * kPitch], 0xFF336699u);
        EXPECT_EQ(out[size_t(y) * kPitch + 1], 0xFF336699u);
        EXPECT_EQ(out[size_t(y) * kPitch + 2], 0x12345678u) << "the pitch's spare pixel is untouched";
    }
}

}  // namespace
