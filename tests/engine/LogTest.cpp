#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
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
        engine::setLogFile({});
        engine::setLogQuiet(false);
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
    const std::vector<std::string> expected = {
        "scene: no scene named HummusRestLevel41",
        "LevelManagerNew: staying here",
        "(49 more times: scene: no scene named HummusRestLevel41)",
        "(49 more times: LevelManagerNew: staying here)",
        "scene: loaded 1",
        "(1 more time: scene: loaded 1)",
    };
    EXPECT_EQ(lines(path()), expected);
    EXPECT_EQ(engine::takeRecentLogLines().size(), 102u) << "the console sees every line";
}

TEST_F(LogFile, AnEndlessRepeatIsCountedInBoundedSteps) {
    for (int i = 0; i < 2 * engine::kMaxHeldRepeats + 1; ++i) engine::logLine("sprite: missing x.png");
    const auto written = lines(path());
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[1], "(" + std::to_string(engine::kMaxHeldRepeats) + " more times: sprite: missing x.png)");
}

TEST_F(LogFile, RotatesPastItsSizeKeepingOneOldFile) {
    const std::string filler(99, 'x');  // 100 bytes a line with its line feed
    const int perFile = static_cast<int>(engine::kRotateBytes / 100);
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
    std::ofstream(path(), std::ios::app) << std::string(engine::kRotateBytes, 'y') << '\n';
    engine::setLogFile(path());
    engine::logLine("a new run");
    EXPECT_EQ(lines(path()), std::vector<std::string>{"a new run"});
}

TEST(LogOnce, ALineIsLoggedOnlyTheFirstTime) {
    engine::takeRecentLogLines();
    engine::setLogQuiet(true);
    for (int i = 0; i < 3; ++i) engine::logOnce("prefs: Humtips holds -1, below 0; counted as 0");
    engine::setLogQuiet(false);
    EXPECT_EQ(engine::takeRecentLogLines().size(), 1u);
}

}  // namespace
