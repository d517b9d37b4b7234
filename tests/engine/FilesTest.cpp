// Named files: a data file is read only whole and within its size; a replaced file is never
// half written and never written through a link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/Files.h"

namespace fs = std::filesystem;

namespace {

// Each test works in its own folder, named after the process id and the test, so test processes
// running side by side do not share files.
class Files : public ::testing::Test {
protected:
    Files() {
        dir_ = fs::temp_directory_path() / ("fk-files-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run with the same process id may have left, since the tests count
        // the folder's entries.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    ~Files() override { fs::remove_all(dir_); }
    std::string at(const char* name) const { return (dir_ / name).string(); }
    static void put(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    static std::string contentOf(const std::string& path) {
        std::ifstream in(path);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    size_t entries() const { return static_cast<size_t>(std::distance(fs::directory_iterator(dir_), {})); }
    fs::path dir_;
};

TEST_F(Files, ADataFileIsReadOnlyWithinItsSize) {
    const struct {
        size_t bytes;
        bool read;
    } cases[] = {{0, true}, {10, true}, {11, false}};
    // The limit is 10 bytes and is itself allowed: 10 bytes are read, 11 are refused. An empty
    // file is a successful read of nothing.
    for (const auto& c : cases) {
        put(at("design.json"), std::string(c.bytes, 'x'));
        // Starting from "stale" shows that a refused read clears the caller's string and that an
        // empty file overwrites it.
        std::string content = "stale", why;
        EXPECT_EQ(engine::readRegularFile(at("design.json"), 10, content, why), c.read) << c.bytes;
        EXPECT_EQ(content, c.read ? std::string(c.bytes, 'x') : "") << c.bytes;
        EXPECT_EQ(why.empty(), c.read) << c.bytes << ": " << why;
    }
    std::string content, why;
    EXPECT_FALSE(engine::readRegularFile(at("missing.json"), 10, content, why));
    EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
}

TEST_F(Files, AFailedWriteLeavesTheOldFileAndNothingElse) {
    put(at("shot.png"), "old");
    std::string why;
    // The writer gets four bytes out and then reports failure, so replaceFile must fail too, give
    // a reason and keep the old content.
    EXPECT_FALSE(engine::replaceFile(at("shot.png"), [](std::FILE* f) {
        std::fputs("half", f);
        return false;
    }, why));
    EXPECT_FALSE(why.empty());
    EXPECT_EQ(contentOf(at("shot.png")), "old");
    EXPECT_EQ(entries(), 1u) << "the unfinished file is gone";
}

TEST_F(Files, AReplacedLinkIsNotWrittenThrough) {
    put(at("victim.txt"), "keep");
    fs::create_symlink(at("victim.txt"), at("shot.png"));
    std::string why;
    ASSERT_TRUE(engine::replaceFile(at("shot.png"), [](std::FILE* f) { return std::fputs("new", f) >= 0; }, why))
        << why;
    // The link itself has been replaced by a regular file, so its former target keeps its text.
    EXPECT_FALSE(fs::is_symlink(at("shot.png")));
    EXPECT_EQ(contentOf(at("shot.png")), "new");
    EXPECT_EQ(contentOf(at("victim.txt")), "keep");
    // Just victim.txt and shot.png: a successful replacement leaves no working file behind either.
    EXPECT_EQ(entries(), 2u);
}

}  // namespace
