// The whole game on a save it cannot use as it starts. One another program holds: the game plays
// without the saved values, and once the save opens it keeps everything the player had, adds
// what was earned meanwhile, tells the player, and the merged values survive a kill. One that is
// damaged: it is kept aside and the player is told, in the language they choose.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;
using fktest::GameProcess;

namespace {

class SaveAtStart : public ::testing::Test {
protected:
    SaveAtStart() {
        root_ = fs::temp_directory_path() / ("fk-unread-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
    }
    ~SaveAtStart() override {
        if (holder_) sqlite3_close(holder_);
        fs::remove_all(root_);
    }

    std::vector<std::string> headless() const {
        return {"--headless", "--data-dir", (root_ / "data").string(), "--script", "-"};
    }
    // Sends `lines` and waits until the game has answered all of them.
    static void answered(GameProcess& game, const std::string& lines) {
        static int serial = 0;
        const std::string mark = "mark" + std::to_string(++serial);
        game.send(lines + "pref set string " + mark + " x\nprint pref " + mark + "\n");
        for (int i = 0; i < 1500 && game.out().find(mark + " = x") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ASSERT_NE(game.out().find(mark + " = x"), std::string::npos) << game.out() << game.err();
    }
    // Another program takes the save and holds it, reads included, as a backup tool might.
    void hold() {
        ASSERT_EQ(sqlite3_open((root_ / "data" / "prefs.sqlite").c_str(), &holder_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder_,
                               "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                               "UPDATE prefs SET value = value WHERE key = 'TotalGameMoney'",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    void letGo() {
        sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder_);
        holder_ = nullptr;
    }

    // A save with gold and a chosen language, made by the game itself.
    void makeSave() {
        GameProcess maker(headless(), root_ / "run");
        maker.send("pref set string Language English\npref set int WorldTut1 1\n"
                   "pref set int TotalGameMoney 4505\npref set int TotalDiamonds 30\n"
                   "pref set int HummusRestLevelLastUnlocked 20\npref set int HummusRestLevel20 1\n"
                   "frames 2\n");
        maker.closeInput();
        ASSERT_EQ(maker.wait(), 0) << maker.err();
    }

    fs::path root_;
    sqlite3* holder_ = nullptr;
};

TEST_F(SaveAtStart, AHeldSaveIsMergedWithTheRunOnceItOpensToldToThePlayerAndKeptThroughAKill) {
    makeSave();
    hold();
    GameProcess game(headless(), root_ / "run");
    // Played without the save: a level won, its gold and the next level unlocked.
    answered(game, "load 0\nexpect pref TotalGameMoney == 0\nexpect obj SaveWarningBar active == true\n"
                   "pref set int TotalGameMoney 5\npref set int HummusRestLevelLastUnlocked 4\n"
                   "pref set int HummusRestLevel4 1\nframes 2\n");
    letGo();
    // The store tries again once a second of real time; headless frames take far less.
    std::this_thread::sleep_for(std::chrono::milliseconds(1300));
    answered(game, "frames 2\n"
                   "expect pref TotalGameMoney == 4510\nexpect pref TotalDiamonds == 30\n"
                   "expect pref HummusRestLevelLastUnlocked == 20\n"
                   "expect pref HummusRestLevel20 == 1\nexpect pref HummusRestLevel4 == 1\n"
                   "expect obj SaveWarningBar active == false\n"
                   "expect obj SaveNoticeReadLate active == true\n"
                   "load HummusRestLevel1\nexpect obj SaveNoticeReadLate active == true\n");
    game.kill(SIGKILL);
    game.wait();
    EXPECT_EQ(game.out().find("FAIL"), std::string::npos) << game.out();
    EXPECT_NE(game.err().find("merged into its values"), std::string::npos) << game.err();

    GameProcess again(headless(), root_ / "run");
    again.send("load 0\nexpect pref TotalGameMoney == 4510\nexpect pref HummusRestLevelLastUnlocked == 20\n"
               "expect obj SaveNotice active == false\n");
    again.closeInput();
    EXPECT_EQ(again.wait(), 0) << again.out() << again.err();
}

// One damaged header byte (the file format write version) used to leave the save read-only for
// good, the run never saving. Now the save is kept aside, the game saves again, and the notice
// says so in Arabic (the language of a new save) and follows the player's choice at once.
TEST_F(SaveAtStart, ADamagedSaveIsKeptAsideAndThePlayerToldInTheirLanguage) {
    makeSave();
    const fs::path file = root_ / "data" / "prefs.sqlite";
    std::string bytes = fktest::readText(file);
    bytes[18] = 3;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    GameProcess game(headless(), root_ / "run");
    game.send("load 0\nexpect obj SaveNoticeSetAside active == true\n"
              "expect obj SaveNoticeReadLate active == false\n"
              "expect obj SaveNoticeOkText text != OK\n"
              "expect obj SaveWarningBar active == false\n"
              "click SetEnglishLanguage\nexpect obj SaveNoticeOkText text == OK\n"
              "click SaveNoticeOk\nexpect obj SaveNotice active == false\n"
              "pref set int TotalGameMoney 7\nframes 2\n");
    game.closeInput();
    EXPECT_EQ(game.wait(), 0) << game.out() << game.err();
    EXPECT_NE(game.err().find("moved it to"), std::string::npos) << game.err();
    int aside = 0;
    for (const auto& e : fs::directory_iterator(root_ / "data"))
        aside += e.path().filename().string().starts_with("prefs.sqlite.corrupt-");
    EXPECT_EQ(aside, 1);

    GameProcess again(headless(), root_ / "run");
    again.send("expect pref TotalGameMoney == 7\nload 0\nexpect obj SaveNotice active == false\n");
    again.closeInput();
    EXPECT_EQ(again.wait(), 0) << again.out() << again.err();
}

}  // namespace
