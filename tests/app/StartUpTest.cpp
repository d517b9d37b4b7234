// Starting the game binary on a data folder it cannot use: held by another game, or not a folder.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "engine/host/SaveFolder.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;
using fktest::GameProcess;

namespace {

// Gives a test its own folder tree under the temp directory: `run` is where the games are started,
// while `data_` is only a path here, so creating the data folder is left to the game or to
// SaveFolder.
class StartUp : public ::testing::Test {
protected:
    StartUp() {
        // The process id and the test name keep tests that run side by side in separate processes
        // out of each other's folders.
        root_ = fs::temp_directory_path() / ("fk-startup-" + std::to_string(getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Process ids get reused, so a folder left by a run that died before its destructor must
        // go first; a stale save would change what the games find.
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
        data_ = root_ / "data";
    }
    ~StartUp() override { fs::remove_all(root_); }

    std::vector<std::string> headless(const fs::path& data) const {
        return {"--headless", "--data-dir", data.string(), "--script", "-"};
    }
    // Every file under the folder with its bytes and its modification time.
    static std::map<std::string, std::string> snapshot(const fs::path& dir) {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            const auto stamp = e.last_write_time().time_since_epoch().count();
            // The time stamp is joined to the bytes so that rewriting a file with the same
            // contents still counts as a change.
            files[e.path().string()] = std::to_string(stamp) + ":" + fktest::readText(e.path());
        }
        return files;
    }
    // Runs a script in a game that is left running; returns once the game has answered.
    static void answered(GameProcess& game, const std::string& lines) {
        // The extra print serves as a marker: the script runs in order, so its answer can appear
        // only once the lines before it are done.
        game.send(lines + "print scenenumber\n");
        // Polls up to 500 times with 20 ms between, which gives the game about ten seconds before
        // the assertion below fails.
        for (int i = 0; i < 500 && game.out().find("scenenumber") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // A failed ASSERT returns from this helper only; the calling test carries on after it.
        ASSERT_NE(game.out().find("scenenumber"), std::string::npos) << game.err();
    }

    fs::path root_, data_;
};

TEST_F(StartUp, ASecondGameOnTheSaveIsRefusedAndTouchesNothing) {
    // The input of this game is never closed, so it waits for more lines and keeps its hold on the
    // folder while the second one tries.
    GameProcess first(headless(data_), root_ / "run");
    answered(first, "pref set int TotalGameMoney 500\nframes 2\n");
    // Taken after the first game has answered, when it has nothing left to run, so a later
    // difference points to the second game.
    const auto before = snapshot(data_);
    ASSERT_TRUE(before.count((data_ / "prefs.sqlite").string()));

    GameProcess second(headless(data_), root_ / "run");
    second.send("pref set int TotalGameMoney 9\nframes 2\n");
    second.closeInput();
    EXPECT_EQ(second.wait(), 2);
    EXPECT_NE(second.err().find("already running with the save in " + data_.string()),
              std::string::npos)
        << second.err();
    // No output at all means the refusal came before the script could print anything.
    EXPECT_EQ(second.out(), "");
    EXPECT_EQ(snapshot(data_), before);

    // The hold ends with the game, however it ends.
    first.kill(SIGKILL);
    // Waiting for the killed process to be gone ensures its hold has ended before the third game
    // asks for the folder.
    first.wait();
    GameProcess third(headless(data_), root_ / "run");
    // 500 shows two things: the first game's value had reached the disk before the kill, and the
    // second game's 9 had not.
    third.send("expect pref TotalGameMoney == 500\n");
    third.closeInput();
    EXPECT_EQ(third.wait(), 0) << third.out() << third.err();
}

TEST_F(StartUp, TheLockIsHeldForTheWholeRunAndOnlyThen) {
    {
        const engine::SaveFolder held(data_.string());
        ASSERT_TRUE(held.ok()) << held.problem();
        // Both objects live in one process, so the lock has to conflict even with its own process,
        // not just with others.
        const engine::SaveFolder other(data_.string());
        EXPECT_EQ(other.status(), engine::SaveFolder::Status::InUse);
        EXPECT_FALSE(other.problem().empty());
    }
    // Both earlier objects were destroyed at the end of the block, so this temporary can take the
    // folder again.
    EXPECT_TRUE(engine::SaveFolder(data_.string()).ok());
}

TEST_F(StartUp, ADataFolderThatIsNoFolderIsAClearError) {
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // game starts.
    std::ofstream(root_ / "file") << "not a folder";
    const std::pair<fs::path, const char*> cases[] = {
        {root_ / "file", "it is a file, not a folder"},
        {root_ / "file" / "below", "cannot use"},
    };
    for (const auto& [dir, says] : cases) {
        SCOPED_TRACE(dir.string());
        GameProcess game(headless(dir), root_ / "run");
        game.send("pref set int TotalGameMoney 9\nframes 2\n");
        game.closeInput();
        EXPECT_EQ(game.wait(), 2);
        EXPECT_NE(game.err().find(says), std::string::npos) << game.err();
        EXPECT_EQ(game.out(), "");
    }
    // Nothing was written beside the game instead.
    for (const auto& e : fs::directory_iterator(root_ / "run")) {
        // Anything but .out and .err files here, such as a save or a log, would mean the game had
        // fallen back to its working folder.
        const fs::path ext = e.path().extension();
        EXPECT_TRUE(ext == ".out" || ext == ".err") << e.path();
    }
}

// A save the game may read but not write: the player's gold shows, the screen says that progress
// is not saved, and the quit names what was lost.
TEST_F(StartUp, AReadOnlySaveIsPlayedOnWithTheWarningShown) {
    {
        // A separate game writes the save and exits first, so the file exists and is closed before
        // its permission changes.
        GameProcess maker(headless(data_), root_ / "run");
        maker.send("pref set int TotalGameMoney 1234\nframes 2\n");
        maker.closeInput();
        ASSERT_EQ(maker.wait(), 0) << maker.err();
    }
    // Only the database file loses its write permission; the folder around it stays as it was.
    fs::permissions(data_ / "prefs.sqlite", fs::perms::owner_write, fs::perm_options::remove);

    GameProcess game(headless(data_), root_ / "run", true);
    game.send("frames 2\nexpect pref TotalGameMoney == 1234\nexpect obj SaveWarningBar active == true\n"
              "pref set int TotalGameMoney 2000\nframes 2\n");
    game.closeInput();
    // Being unable to save is reported on the error stream but does not turn the exit code into a
    // failure.
    EXPECT_EQ(game.wait(), 0) << game.out() << game.err();
    EXPECT_NE(game.err().find("cannot write"), std::string::npos) << game.err();
    EXPECT_NE(game.err().find("quitting without saving"), std::string::npos) << game.err();
    EXPECT_NE(game.err().find("TotalGameMoney"), std::string::npos) << game.err();
}

}  // namespace
