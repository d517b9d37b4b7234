// PNG files read a row at a time (reduced as they come) and written from rows: every colour type
// and depth a picture can be saved in gives the same pixels, a reduced read gives what reducing
// the whole picture gives, a damaged file is an error and nothing more, and what is written
// reads back equal.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/PictureReduce.h"
#include "engine/PngFile.h"

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// --- A small PNG encoder (stored deflate blocks: no compression library needed) ---

uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // One bit at a time: 0u - (crc & 1u) is all ones when the low bit is set and zero
        // otherwise, so the polynomial is mixed in only for set bits. The final inversion is left
        // to the callers, which XOR the result with 0xFFFFFFFF.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc;
}

// Highest byte first, as PNG stores its numbers: 11 becomes 00 00 00 0B.
void putWord(Bytes& out, uint32_t v) {
    for (int shift : {24, 16, 8, 0}) out.push_back(static_cast<uint8_t>(v >> shift));
}

// The length counts the data alone, while the check value covers the four type letters and the
// data but not the length.
void chunk(Bytes& png, const char* type, const Bytes& data) {
    putWord(png, static_cast<uint32_t>(data.size()));
    Bytes body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    png.insert(png.end(), body.begin(), body.end());
    putWord(png, crc32(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

// Wraps the bytes in a zlib stream without compressing them. A stored block's length is 16 bits,
// so longer input is split at 65535 bytes. Each block is a last-block flag, the length with its
// low byte first, and the length's complement: three final bytes start with 01 03 00 FC FF. The
// do-while gives empty input its one final block too.
Bytes zlibStored(const Bytes& raw) {
    Bytes z{0x78, 0x01};
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(raw.size() - at, 65535);
        z.push_back(at + n == raw.size() ? 1 : 0);
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), raw.begin() + static_cast<ptrdiff_t>(at), raw.begin() + static_cast<ptrdiff_t>(at + n));
        at += n;
    } while (at < raw.size());
    // Adler-32 over the raw bytes, without the block headers. The first sum starts at 1, and the
    // result is stored highest byte first.
    uint32_t a = 1, b = 0;
    for (uint8_t c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    putWord(z, b << 16 | a);
    return z;
}

// A picture as a PNG stores it: the samples of each pixel (channels of the colour type, each
// `depth` bits).
struct Stored {
    int colorType;  // 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int depth;
    bool interlaced = false;
    Bytes palette, transparency;  // PLTE and tRNS chunks, when not empty
};

int channels(int colorType) {
    switch (colorType) {
        case 2: return 3;
        case 4: return 2;
        case 6: return 4;
        default: return 1;
    }
}

using Samples = std::function<std::vector<uint16_t>(int x, int y)>;

// Builds a whole PNG from a function giving each pixel's samples. That function must return as
// many values as the colour type has channels, each fitting in `depth` bits; nothing here checks
// either.
Bytes encode(const Stored& s, int w, int h, const Samples& samples) {
    Bytes ihdr;
    putWord(ihdr, static_cast<uint32_t>(w));
    putWord(ihdr, static_cast<uint32_t>(h));
    ihdr.insert(ihdr.end(), {uint8_t(s.depth), uint8_t(s.colorType), 0, 0, uint8_t(s.interlaced ? 1 : 0)});
    // Adam7's passes (x, y start and step); a plain file is one pass over every pixel.
    struct Pass {
        int x0, y0, dx, dy;
    };
    // For an interlaced 11 x 9 picture the first pass takes columns 0 and 8 of rows 0 and 8, and
    // later passes fill the gaps. All seven have pixels at that size, since no pass starts beyond
    // column or row 4.
    const std::vector<Pass> passes = s.interlaced
        ? std::vector<Pass>{{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4}, {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}}
        : std::vector<Pass>{{0, 0, 1, 1}};
    Bytes raw;
    for (const Pass& p : passes) {
        if (p.x0 >= w || p.y0 >= h) continue;  // an empty pass has no rows at all
        for (int y = p.y0; y < h; y += p.dy) {
            raw.push_back(0);  // filter: none
            uint32_t bits = 0;
            int held = 0;
            for (int x = p.x0; x < w; x += p.dx)
                for (uint16_t v : samples(x, y)) {
                    // 16-bit samples go out directly, high byte first, and bypass the bit packing
                    // below.
                    if (s.depth == 16) {
                        raw.insert(raw.end(), {uint8_t(v >> 8), uint8_t(v)});
                        continue;
                    }
                    // Samples are packed from the high bits down: at 4 bits, 1 then 2 become 0x12.
                    // At 8 bits every sample fills a byte at once. The depths used here divide 8,
                    // so `held` reaches exactly 8 and never jumps over it.
                    bits = bits << s.depth | v;
                    held += s.depth;
                    if (held == 8) {
                        raw.push_back(uint8_t(bits));
                        bits = 0;
                        held = 0;
                    }
                }
            // Each row starts on a new byte, so the last one is padded with zero bits. Eleven
            // 1-bit pixels fill one byte and leave three bits, shifted up by five.
            if (held > 0) raw.push_back(uint8_t(bits << (8 - held)));
        }
    }
    Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    chunk(png, "IHDR", ihdr);
    // The order matters to a PNG reader: the palette comes before its transparency, and both
    // before the pixels.
    if (!s.palette.empty()) chunk(png, "PLTE", s.palette);
    if (!s.transparency.empty()) chunk(png, "tRNS", s.transparency);
    chunk(png, "IDAT", zlibStored(raw));
    chunk(png, "IEND", {});
    return png;
}

// --- Reading it back ---

class PngFile : public testing::Test {
protected:
    // The name holds only the process id, so the tests of one process use the same path in turn;
    // TearDown empties it between them.
    fs::path dir = fs::temp_directory_path() / ("fk-png-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(dir); }
    void TearDown() override { fs::remove_all(dir); }

    // Saving under a name already used replaces that file, which lets the loops below reuse one
    // name for every case.
    std::string save(const std::string& name, const Bytes& bytes) {
        const fs::path p = dir / name;
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return p.string();
    }
};

// The outcome of one read. If readPng fails before asking for a target, the sizes stay 0 and
// `argb` stays empty.
struct Read {
    bool ok = false;
    std::string why;
    int fileW = 0, fileH = 0;
    std::vector<uint32_t> argb;
};

// Reads `path` held at `toW` x `toH` (0: the file's size).
Read read(const std::string& path, int toW = 0, int toH = 0) {
    Read r;
    // The file's size is known only when readPng calls back, so the buffer is made there. The
    // pointer handed over stays valid because `argb` is not resized again, and the fill value
    // exposes pixels the reader never wrote.
    r.ok = engine::readPng(path, [&](int w, int h) {
        r.fileW = w;
        r.fileH = h;
        if (toW == 0) toW = w, toH = h;
        r.argb.assign(size_t(toW) * size_t(toH), 0xDEADBEEF);
        return engine::PixelTarget{reinterpret_cast<uint8_t*>(r.argb.data()), toW, toH, toW * 4};
    }, r.why);
    return r;
}

constexpr int kW = 11, kH = 9;  // room for every interlace pass, and rows of odd length

// A fixed pattern that differs between neighbouring pixels and channels, so swapped channels or
// shifted rows show. Pixel (1, 0), channel 0 gives 53 * 7 % 256 = 115.
uint8_t byteAt(int x, int y, int k) { return uint8_t((x * 53 + y * 29 + k * 71) * 7 % 256); }

uint32_t argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
    // Widened before shifting: a uint8_t would become a signed int, which cannot hold 255 << 24.
    return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

const Bytes kPalette{10, 20, 30, 200, 100, 50, 0, 255, 128, 255, 255, 255, 90, 0, 180};
uint32_t paletteArgb(int i, bool withAlpha) {
    // Matches the transparency chunk {0, 128} used below: entries past its end are opaque. Entry 1
    // with alpha is therefore 0x80C86432.
    const uint8_t alpha[] = {0, 128, 255, 255, 255};
    return argb(withAlpha ? alpha[i] : 255, kPalette[size_t(3 * i)], kPalette[size_t(3 * i + 1)], kPalette[size_t(3 * i + 2)]);
}

// `samples` is what goes into the file and `expect` the ARGB word that must come out, both by
// pixel position.
struct Case {
    const char* name;
    Stored stored;
    Samples samples;
    std::function<uint32_t(int x, int y)> expect;
};

std::vector<Case> everyKindOfFile() {
    auto rgba = [](int x, int y) { return std::vector<uint16_t>{byteAt(x, y, 0), byteAt(x, y, 1), byteAt(x, y, 2), byteAt(x, y, 3)}; };
    auto rgbaArgb = [](int x, int y) { return argb(byteAt(x, y, 3), byteAt(x, y, 0), byteAt(x, y, 1), byteAt(x, y, 2)); };
    auto grey = [](int x, int y) { return byteAt(x, y, 0); };
    auto greyArgb = [](uint8_t g, uint8_t a = 255) { return argb(a, g, g, g); };
    // Stays within 0 to 4, the palette's five entries, and so also fits in 4 bits.
    auto index = [](int x, int y) { return (x + 2 * y) % 5; };
    // Low depths are stretched to the full range: a 4-bit grey is multiplied by 17, so 15 becomes
    // 255, and a 1-bit grey is 0 or 255. A transparent colour is given as 16-bit values, so {0,
    // 10, 0, 20, 0, 30} means RGB 10, 20, 30. Such pixels get alpha 0 but keep their colour.
    return {
        {"RGBA, 8 bits", {6, 8}, rgba, rgbaArgb},
        {"RGBA, 8 bits, interlaced", {6, 8, true}, rgba, rgbaArgb},
        {"RGBA, 16 bits (the low byte dropped)", {6, 16},
         [](int x, int y) {
             // The low bytes must be dropped, not rounded: a blue of 100 * 256 + 255 = 25855 must
             // read as 100, where scaling to the nearest value would give 101.
             return std::vector<uint16_t>{uint16_t(byteAt(x, y, 0) * 256 + 77), uint16_t(byteAt(x, y, 1) * 256 + 3),
                                          uint16_t(byteAt(x, y, 2) * 256 + 255), uint16_t(byteAt(x, y, 3) * 256)};
         },
         rgbaArgb},
        {"RGB, 8 bits: opaque", {2, 8},
         [](int x, int y) { return std::vector<uint16_t>{byteAt(x, y, 0), byteAt(x, y, 1), byteAt(x, y, 2)}; },
         [](int x, int y) { return argb(255, byteAt(x, y, 0), byteAt(x, y, 1), byteAt(x, y, 2)); }},
        {"RGB with a transparent colour", {2, 8, false, {}, {0, 10, 0, 20, 0, 30}},
         [](int x, int y) { return (x + y) % 3 ? std::vector<uint16_t>{10, 20, 30} : std::vector<uint16_t>{40, 50, 60}; },
         [](int x, int y) { return (x + y) % 3 ? argb(0, 10, 20, 30) : argb(255, 40, 50, 60); }},
        {"grey, 8 bits", {0, 8}, [=](int x, int y) { return std::vector<uint16_t>{grey(x, y)}; },
         [=](int x, int y) { return greyArgb(grey(x, y)); }},
        {"grey, 1 bit", {0, 1}, [](int x, int y) { return std::vector<uint16_t>{uint16_t((x * y + x) % 2)}; },
         [=](int x, int y) { return greyArgb((x * y + x) % 2 ? 255 : 0); }},
        {"grey, 4 bits", {0, 4}, [](int x, int y) { return std::vector<uint16_t>{uint16_t((x + 3 * y) % 16)}; },
         [=](int x, int y) { return greyArgb(uint8_t((x + 3 * y) % 16 * 17)); }},
        {"grey, 16 bits, interlaced", {0, 16, true},
         [=](int x, int y) { return std::vector<uint16_t>{uint16_t(grey(x, y) * 256 + 200)}; },
         [=](int x, int y) { return greyArgb(grey(x, y)); }},
        {"grey with a transparent grey", {0, 8, false, {}, {0, 0}},
         [](int x, int y) { return std::vector<uint16_t>{uint16_t(x % 2 ? 0 : 99)}; },
         [=](int x, int y) { return x % 2 ? greyArgb(0, 0) : greyArgb(99); }},
        {"grey and alpha, 8 bits", {4, 8}, [](int x, int y) { return std::vector<uint16_t>{byteAt(x, y, 0), byteAt(x, y, 1)}; },
         [=](int x, int y) { return greyArgb(byteAt(x, y, 0), byteAt(x, y, 1)); }},
        {"palette, 8 bits", {3, 8, false, kPalette}, [=](int x, int y) { return std::vector<uint16_t>{uint16_t(index(x, y))}; },
         [=](int x, int y) { return paletteArgb(index(x, y), false); }},
        {"palette, 4 bits, with alpha", {3, 4, false, kPalette, {0, 128}},
         [=](int x, int y) { return std::vector<uint16_t>{uint16_t(index(x, y))}; },
         [=](int x, int y) { return paletteArgb(index(x, y), true); }},
        {"palette, 8 bits, interlaced, with alpha", {3, 8, true, kPalette, {0, 128}},
         [=](int x, int y) { return std::vector<uint16_t>{uint16_t(index(x, y))}; },
         [=](int x, int y) { return paletteArgb(index(x, y), true); }},
    };
}

TEST_F(PngFile, EveryColourTypeAndDepthReadsAsTheSamePixels) {
    for (const Case& c : everyKindOfFile()) {
        SCOPED_TRACE(c.name);
        const Read r = read(save("p.png", encode(c.stored, kW, kH, c.samples)));
        ASSERT_TRUE(r.ok) << r.why;
        EXPECT_EQ(r.fileW, kW);
        EXPECT_EQ(r.fileH, kH);
        // Stops at the first wrong pixel, as one decoding mistake usually spoils many.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x)
                ASSERT_EQ(r.argb[size_t(y * kW + x)], c.expect(x, y)) << "pixel " << x << "," << y;
    }
}

TEST_F(PngFile, AReducedReadIsTheWholePictureReduced) {
    for (const Case& c : everyKindOfFile()) {
        const std::string file = save("p.png", encode(c.stored, kW, kH, c.samples));
        const Read whole = read(file);
        ASSERT_TRUE(whole.ok) << whole.why;
        // A ratio that is not whole both ways, a single pixel, then rows alone and columns alone
        // being reduced.
        for (auto [toW, toH] : {std::pair{5, 4}, {1, 1}, {kW, 2}, {3, kH}}) {
            SCOPED_TRACE(testing::Message() << c.name << ", to " << toW << "x" << toH);
            std::vector<uint32_t> expect(size_t(toW) * size_t(toH));
            engine::reducePicture({reinterpret_cast<const uint8_t*>(whole.argb.data()), kW, kH, kW * 4,
                                   engine::PixelLayout::Argb8888},
                                  reinterpret_cast<uint8_t*>(expect.data()), toW, toH, toW * 4);
            const Read reduced = read(file, toW, toH);
            ASSERT_TRUE(reduced.ok) << reduced.why;
            // Exact equality, with no allowance for rounding: reducing while reading must do the
            // same arithmetic as reducePicture on the finished picture, for interlaced files as
            // well.
            EXPECT_EQ(reduced.argb, expect);
        }
    }
}

TEST_F(PngFile, ADamagedFileIsAnErrorAndNothingMore) {
    const Bytes good = encode({6, 8}, kW, kH, [](int x, int y) { return std::vector<uint16_t>{1, 2, 3, 4}; });
    Bytes badCrc = good;
    badCrc[30] ^= 0xFF;  // inside IHDR's data
    Bytes badSize = good;
    badSize[16] = 0x7F;  // a width of two billion, the header's check made to match
    // The header's type and data are the 17 bytes from offset 12, and the check value follows at
    // 29. With it recomputed, the width 0x7F00000B passes the check and has to be refused for its
    // size.
    const uint32_t crc = crc32(badSize.data() + 12, 17) ^ 0xFFFFFFFFu;
    for (int k = 0; k < 4; ++k) badSize[size_t(29 + k)] = uint8_t(crc >> (24 - 8 * k));
    // Half of the good file's 473 bytes ends in the fifth pixel row, so the reader has already
    // decoded rows when the data runs out.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not a PNG", {'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}},
        {"only the signature", Bytes(good.begin(), good.begin() + 8)},
        {"cut inside the header", Bytes(good.begin(), good.begin() + 20)},
        {"cut inside the pixels", Bytes(good.begin(), good.begin() + static_cast<ptrdiff_t>(good.size() / 2))},
        {"a header that fails its check", badCrc},
        {"an impossible size", badSize},
    };
    for (const auto& [name, bytes] : cases)
        for (int toW : {0, 3}) {  // read whole and read reduced
            SCOPED_TRACE(testing::Message() << name << (toW ? ", reduced" : ""));
            // A width of 0 asks for the file's own size; otherwise the target is 3 x 2.
            const Read r = read(save("bad.png", bytes), toW, toW ? 2 : 0);
            EXPECT_FALSE(r.ok);
            EXPECT_FALSE(r.why.empty());
        }
    // A target larger than the picture (a picture is only ever made smaller) is refused.
    const Read larger = read(save("good.png", good), kW + 1, kH);
    // One column too many is enough for a refusal, even though the height matches.
    EXPECT_FALSE(larger.ok);
    EXPECT_FALSE(larger.why.empty());
    const Read missing = read((dir / "nothing-here.png").string());
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(missing.why.empty());
}

TEST_F(PngFile, APictureWrittenFromRowsReadsBackEqual) {
    // Rows further apart than the pixels (a picture inside a wider one), every alpha.
    constexpr int kPitchPixels = kW + 3;
    // The three spare columns hold the pattern too, so a writer that ignored the pitch would put
    // them into the picture and fail the comparison.
    std::vector<uint32_t> canvas(size_t(kPitchPixels) * kH);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kPitchPixels; ++x)
            canvas[size_t(y * kPitchPixels + x)] = argb(byteAt(x, y, 3), byteAt(x, y, 0), byteAt(x, y, 1), byteAt(x, y, 2));
    const fs::path file = dir / "shot.png";
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string why;
    const bool written = engine::writePng(out, {reinterpret_cast<const uint8_t*>(canvas.data()), kW, kH, kPitchPixels * 4,
                                                engine::PixelLayout::Argb8888}, why);
    // Closed before the assertion, so a failed write does not leave the file open, and buffered
    // bytes reach the disk before the file is read back.
    std::fclose(out);
    ASSERT_TRUE(written) << why;
    const Read back = read(file.string());
    ASSERT_TRUE(back.ok) << back.why;
    // The two buffers have different row lengths: kW for what was read, kPitchPixels for the
    // canvas. Colour must match even where alpha is low, so it may not be multiplied by alpha on
    // the way.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            ASSERT_EQ(back.argb[size_t(y * kW + x)], canvas[size_t(y * kPitchPixels + x)]) << x << "," << y;
}

}  // namespace
