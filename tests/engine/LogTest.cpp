/*
 * Drives the engine's log through a real file and checks both what reaches the disk and what the
 * console's list of recent lines holds. The log is global to the process, so the fixture points it
 * at a fresh folder and afterwards closes it, empties the recent lines and deletes the folder.
 * Repeats are held back and written later as a count, so tests that expect the last count close
 * the log with setLogFile({}) before reading the file.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace fs = std::filesystem;

namespace {

class LogFile : public ::testing::Test {
protected:
    LogFile() {
        dir_ = fs::temp_directory_path() / ("fk-log-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::setLogQuiet(true);
        engine::setLogFile(path());
    }
    ~LogFile() override {
        // Closing comes before the folder is removed, as it can still write held repeats to the
        // file.
        engine::setLogFile({});
        engine::setLogQuiet(false);
        // Taking the lines also empties the list; otherwise this test's lines would add to the
        // next one's count.
        engine::takeRecentLogLines();
        fs::remove_all(dir_);
    }
    std::string path() const { return (dir_ / "game.log").string(); }

    static std::vector<std::string> lines(const std::string& file) {
        std::ifstream in(file);
        std::vector<std::string> out;
        for (std::string line; std::getline(in, line);) out.push_back(line);
        return out;
    }

    fs::path dir_;
};

TEST_F(LogFile, RepeatedLinesAreWrittenOnceWithACount) {
    // A tap on a button whose scene is missing logs two lines each time.
    for (int tap = 0; tap < 50; ++tap) {
        engine::logLine("scene: no scene named HummusRestLevel41");
        engine::logLine("LevelManagerNew: staying here");
    }
    engine::logLine("scene: loaded 1");
    engine::logLine("scene: loaded 1");
    engine::setLogFile({});
    // Repeats are recognised even when two lines alternate: of 50 taps the first pair is written
    // and the other 49 of each line become one count. The counts come out before the next
    // different line, and closing the log writes the final "(1 more time".
    const std::vector<std::string> expected = {
        "scene: no scene named HummusRestLevel41",
        "LevelManagerNew: staying here",
        "(49 more times: scene: no scene named HummusRestLevel41)",
        "(49 more times: LevelManagerNew: staying here)",
        "scene: loaded 1",
        "(1 more time: scene: loaded 1)",
    };
    EXPECT_EQ(lines(path()), expected);
    // 50 taps of two lines plus two "loaded" lines make 102; folding affects the file alone.
    EXPECT_EQ(engine::takeRecentLogLines().size(), 102u) << "the console sees every line";
}

TEST_F(LogFile, AnEndlessRepeatIsCountedInBoundedSteps) {
    // The first line is written at once, and the remaining 2 * kMaxHeldRepeats fill two full
    // counts. That makes three lines in the file without closing the log.
    for (int i = 0; i < 2 * engine::kMaxHeldRepeats + 1; ++i) engine::logLine("sprite: missing x.png");
    const auto written = lines(path());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1], "(" + std::to_string(engine::kMaxHeldRepeats) + " more times: sprite: missing x.png)");
}

TEST_F(LogFile, RotatesPastItsSizeKeepingOneOldFile) {
    const std::string filler(99, 'x');  // 100 bytes a line with its line feed
    const int perFile = static_cast<int>(engine::kRotateBytes / 100);
    // The changing first digit keeps neighbouring lines different, so they are not folded into a
    // count. Digit, 98 filler bytes and line feed make 100 bytes, and three files' worth forces
    // more than one rotation.
    for (int i = 0; i < 3 * perFile; ++i) engine::logLine(std::to_string(i % 10) + filler.substr(1));
    EXPECT_LE(fs::file_size(path()), engine::kRotateBytes);
    EXPECT_GT(fs::file_size(path()), 0u);
    ASSERT_TRUE(fs::exists(path() + ".1"));
    EXPECT_LE(fs::file_size(path() + ".1"), engine::kRotateBytes);
    EXPECT_FALSE(fs::exists(path() + ".2"));
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir_)) ++files;
    EXPECT_EQ(files, 2);

    // A run that starts on a full file rotates it at its first line.
    engine::setLogFile({});
    // Written directly while the log is closed, this takes the file past kRotateBytes before the
    // log opens it again.
    std::ofstream(path(), std::ios::app) << std::string(engine::kRotateBytes, 'y') << '\n';
    engine::setLogFile(path());
    engine::logLine("a new run");
    EXPECT_EQ(lines(path()), std::vector<std::string>{"a new run"});
}

// Where the old file cannot be moved aside, the log starts again instead of growing for ever.
TEST_F(LogFile, StaysBoundedWhenItCannotRotate) {
    const std::string filler(99, 'x');
    const int perFile = static_cast<int>(engine::kRotateBytes / 100);
    // Two ways to make the rename fail: a folder that is not empty cannot be replaced by a file,
    // and a rename needs write permission on the folder holding the file.
    const struct {
        const char* what;
        std::function<bool(const fs::path& dir)> block;  // false: cannot be set up here
    } cases[] = {
        {"a folder in the old file's place",
         [&](const fs::path& dir) { return fs::create_directories(dir / "game.log.1" / "keep"); }},
        {"a read-only data folder",
         [&](const fs::path& dir) {
             fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
             // Returning false skips this case for root, for whom the rename would succeed.
             return geteuid() != 0;  // permissions do not stop root
         }},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty folder. Permissions are restored before remove_all, which
        // could not delete entries from a read-only folder, and the log is opened before block()
        // runs, while files can still be created there.
        engine::setLogFile({});
        fs::permissions(dir_, fs::perms::owner_all);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::setLogFile(path());
        if (!c.block(dir_)) continue;
        for (int i = 0; i < 5 * perFile; ++i) engine::logLine(std::to_string(i % 10) + filler.substr(1));
        engine::logLine("the last line");
        engine::setLogFile({});
        EXPECT_LE(fs::file_size(path()), engine::kRotateBytes) << c.what;
        const auto written = lines(path());
        ASSERT_FALSE(written.empty()) << c.what;
        EXPECT_EQ(written.back(), "the last line") << c.what;
        // After starting again, the log's first line says why the earlier lines are gone.
        EXPECT_NE(written.front().find("cannot move"), std::string::npos) << c.what << ": " << written.front();
        // Without write permission the fixture's destructor could not delete the folder's
        // contents.
        fs::permissions(dir_, fs::perms::owner_all);
    }
    EXPECT_TRUE(fs::is_directory(dir_ / "game.log.1" / "keep") || !fs::exists(dir_ / "game.log.1"))
        << "what stood in the way is left alone";
}

TEST_F(LogFile, AVeryLongLineIsCut) {
    const std::string huge(5 << 20, 'z');
    // A cut at exactly kMaxLineBytes would fall between the letter's two bytes. The cut therefore
    // moves back one byte, and both bytes count as left out: "(2 more bytes)".
    const std::string arabic = std::string(engine::kMaxLineBytes - 1, 'a') + "\xD8\xB9";  // a 2-byte letter across the cut
    engine::logLine(huge);
    engine::logLine(arabic);
    engine::logLine("after");
    engine::setLogFile({});
    const auto written = lines(path());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0], std::string(engine::kMaxLineBytes, 'z') + " ... (" +
                              std::to_string(huge.size() - engine::kMaxLineBytes) + " more bytes)");
    EXPECT_EQ(written[1], std::string(engine::kMaxLineBytes - 1, 'a') + " ... (2 more bytes)")
        << "cut before the letter, not inside it";
    EXPECT_EQ(written[2], "after");
    const auto seen = engine::takeRecentLogLines();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], written[0]) << "the console sees the same cut line";
}

TEST(LogOnce, ALineIsLoggedOnlyTheFirstTime) {
    // Drops lines left by earlier tests, so the count below is this test's own.
    engine::takeRecentLogLines();
    engine::setLogQuiet(true);
    for (int i = 0; i < 3; ++i) engine::logOnce("prefs: Humtips holds -1, below 0; counted as 0");
    engine::setLogQuiet(false);
    EXPECT_EQ(engine::takeRecentLogLines().size(), 1u);
}

}  // namespace
