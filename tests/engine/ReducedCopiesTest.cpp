// Pictures copied smaller when the game is built: a copy holds the very pixels the game makes
// from the full file at that size.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/PngFile.h"
#include "engine/ReducedCopies.h"

namespace {
using namespace engine;
namespace fs = std::filesystem;

struct Folder {
    fs::path dir = fs::temp_directory_path() / ("fk-held-" + std::to_string(getpid()));
    Folder() { fs::create_directories(dir); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string file(const std::string& name) const { return (dir / name).string(); }
};

// A w x h picture of random colours; `alpha` false: opaque, else every alpha from 0 to 255.
void writeSample(const std::string& file, int w, int h, bool alpha, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
    for (uint32_t& p : pixels) p = random() | (alpha ? 0u : 0xFF000000u);
    std::FILE* out = std::fopen(file.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::string why;
    EXPECT_TRUE(writePng(out, {reinterpret_cast<const uint8_t*>(pixels.data()), w, h, w * 4, PixelLayout::Argb8888},
                         why)) << why;
    std::fclose(out);
}

// The file read at width x height (reduced if the file is bigger); empty if it cannot be.
std::vector<uint32_t> readAt(const std::string& file, int width, int height) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    std::string why;
    const bool read = readPng(file, [&](int, int) {
        return PixelTarget{reinterpret_cast<uint8_t*>(pixels.data()), width, height, width * 4};
    }, why);
    if (!read) ADD_FAILURE() << file << ": " << why;
    return read ? pixels : std::vector<uint32_t>{};
}

TEST(ReducedCopiesTest, ACopyHoldsThePixelsTheGameReducesTheFileTo) {
    struct Case {
        int w, h;
        bool alpha;
        int toW, toH;
    } cases[] = {
        {192, 108, false, 128, 72},  // a full-screen background to a 1280x720 window, scaled down
        {192, 108, true, 128, 72},
        {97, 61, true, 40, 23},      // sides that do not divide
        {97, 61, false, 96, 1},
        {50, 50, true, 50, 49},
    };
    Folder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (c.alpha ? " alpha" : "") + " to " +
                     std::to_string(c.toW) + "x" + std::to_string(c.toH));
        const std::string full = folder.file("full.png"), copy = folder.file("sub/copy.png");
        writeSample(full, c.w, c.h, c.alpha, static_cast<unsigned>(c.w * 7 + c.toW));
        std::string why;
        const auto line = makeHeldCopy("Some/Picture", full, copy, c.toW, c.toH, why);
        ASSERT_TRUE(line) << why;
        const auto stamp = fileStamp(full);
        ASSERT_TRUE(stamp);
        EXPECT_EQ(*line, "Some/Picture " + std::to_string(c.toW) + " " + std::to_string(c.toH) + " " +
                             std::to_string(stamp->bytes) + " " + std::to_string(stamp->stamp));
        EXPECT_EQ(readAt(copy, c.toW, c.toH), readAt(full, c.toW, c.toH));
    }
}

TEST(ReducedCopiesTest, AStampTellsAnotherVersionOfAPicture) {
    Folder folder;
    const std::string a = folder.file("a.png"), b = folder.file("b.png");
    writeSample(a, 40, 30, true, 1);
    writeSample(b, 40, 30, true, 2);  // the same size, other pixels
    ASSERT_TRUE(fileStamp(a) && fileStamp(b));
    EXPECT_EQ(fileStamp(a), fileStamp(a));
    EXPECT_NE(fileStamp(a), fileStamp(b));
    std::FILE* cut = std::fopen(folder.file("short.png").c_str(), "wb");
    std::fputs("\x89PNG", cut);
    std::fclose(cut);
    EXPECT_FALSE(fileStamp(folder.file("short.png")));
    EXPECT_FALSE(fileStamp(folder.file("none.png")));
}

TEST(ReducedCopiesTest, ACopyThatCannotBeMadeSaysWhy) {
    Folder folder;
    const std::string full = folder.file("full.png");
    writeSample(full, 20, 10, false, 3);
    fs::create_directories(folder.dir / "taken.png");  // a folder where the copy would go
    struct Case {
        const char* what;
        std::string from, to;
    } cases[] = {
        {"no such picture", folder.file("none.png"), folder.file("c1.png")},
        {"cannot write the copy", full, folder.file("taken.png")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string why;
        EXPECT_FALSE(makeHeldCopy("P", c.from, c.to, 10, 5, why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
