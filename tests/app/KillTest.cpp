// The whole game killed with SIGKILL at random moments of real play (the player's loop of
// tests/e2e/map_loop.fk: the first launch, a level won, an upgrade bought, menus, the language
// changed), including while its save is being created. After each kill the save must hold
// exactly the values of one committed frame, no older than the last frame the game reported.
//
// FK_KILL_TRIALS sets the number of kills (default 12); a long run:
//   FK_KILL_TRIALS=2000 build/tests/fk_tests --gtest_filter='Kill.*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;
using fktest::GameProcess;

namespace {

// The keys the loop changes; a frame's state is their values.
const std::vector<std::string> kWatched = {
    "TotalGameMoney", "TotalDiamonds",  "XPPoints",         "UserLevel",
    "Language",       "MashawiRestUnlocked", "HummusRestLevelLastUnlocked",
    "HummusRestLevel1", "HummusRestLevel2", "HummusRestLevel1_score",
    "HummusTV",       "HumLevTime",     "SelectedKUpgrade",
};

std::string printWatched() {
    std::string lines;
    for (const std::string& key : kWatched) lines += "print pref " + key + "\n";
    return lines;
}

// The loop cut into steps of one frame each, every step followed by the watched keys, so that
// every committed frame's state is printed. Checks, screenshots and log reads are left out.
std::string frameByFrame(const std::string& script) {
    std::istringstream in(script);
    std::string out = "frames 1\n" + printWatched(), line;
    const auto step = [&out](const std::string& l) { out += l + "\n" + printWatched(); };
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string command, rest;
        words >> command;
        std::getline(words >> std::ws, rest);
        if (command == "wait") {
            const int n = static_cast<int>(std::ceil(std::stod(rest) * 60 - 1e-6));
            for (int i = 0; i < n; ++i) step("frames 1");
        } else if (command == "frames") {
            for (int i = 0, n = std::stoi(rest); i < n; ++i) step("frames 1");
        } else if (command == "tap") {
            step("press " + rest);
            step("release");
        } else if (command == "press" || command == "move" || command == "release" ||
                   command == "click" || command == "load") {
            step(line);
        } else if (command == "pref") {
            out += line + "\n";  // no frame: committed with the next one
        }
    }
    return out;
}

// The printed states, one string per complete block of the watched keys.
std::vector<std::string> states(const std::string& output) {
    std::istringstream in(output);
    std::vector<std::string> found;
    std::string line, block;
    size_t inBlock = 0;
    while (std::getline(in, line)) {
        if (in.eof()) break;  // a line cut by the kill
        if (!line.starts_with("pref ")) continue;
        block += line + ";";
        if (++inBlock == kWatched.size()) {
            found.push_back(block);
            block.clear();
            inBlock = 0;
        }
    }
    return found;
}

std::string integrity(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string answer = "<cannot open>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            answer = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

class Kill : public ::testing::Test {
protected:
    Kill() {
        root_ = fs::temp_directory_path() / ("fk-kill-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
    }
    ~Kill() override { fs::remove_all(root_); }

    std::vector<std::string> args(const fs::path& data, const std::string& script = "-") const {
        return {"--headless", "--data-dir", data.string(), "--script", script};
    }
    // What a new start of the game reads from the save, and its log.
    std::string restart(const fs::path& data, std::string& log) {
        GameProcess game(args(data), root_ / "run");
        game.send(printWatched() + "log\n");
        game.closeInput();
        EXPECT_EQ(game.wait(), 0) << game.err();
        log = game.err();
        const auto read = states(game.out());
        return read.empty() ? std::string("<nothing>") : read.front();
    }

    fs::path root_;
};

TEST_F(Kill, EveryKillLeavesTheSaveOfOneCommittedFrame) {
    const std::ifstream loop(std::string(FK_E2E_DIR) + "/map_loop.fk");
    std::stringstream text;
    text << loop.rdbuf();
    // From a file, so that the game starts at once and the kill's moment counts from its start.
    const std::string script = (root_ / "loop.fk").string();
    std::ofstream(script) << frameByFrame(text.str());

    // The uninterrupted run: every state in order, and how long it takes.
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::string> played;
    {
        GameProcess game(args(root_ / "reference", script), root_ / "run");
        game.closeInput();
        ASSERT_EQ(game.wait(), 0) << game.err();
        played = states(game.out());
    }
    const auto runTime = std::chrono::steady_clock::now() - started;
    ASSERT_GT(played.size(), 1000u);
    std::string log;
    ASSERT_EQ(restart(root_ / "reference", log), played.back()) << "a restart reads what was saved";
    const std::string fresh = restart(root_ / "empty", log);

    const char* trialsText = std::getenv("FK_KILL_TRIALS");
    const int trials = trialsText ? std::atoi(trialsText) : 12;
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto whole = std::chrono::duration_cast<std::chrono::microseconds>(runTime).count();
    size_t earliest = played.size(), latestSeen = 0;
    for (int trial = 0; trial < trials; ++trial) {
        // One kill in eight lands while the game starts: the save is being created or opened.
        const long long latest = trial % 8 == 0 ? 40000 : whole;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long long>(0, latest)(rng));
        const fs::path data = root_ / ("trial" + std::to_string(trial));
        std::vector<std::string> seen;
        {
            GameProcess game(args(data, script), root_ / "run");
            std::this_thread::sleep_for(delay);
            game.kill(SIGKILL);
            game.wait();
            seen = states(game.out());
        }
        SCOPED_TRACE("trial " + std::to_string(trial) + " killed after " +
                     std::to_string(delay.count()) + " us, " + std::to_string(seen.size()) +
                     " frames reported");
        ASSERT_LE(seen.size(), played.size());
        ASSERT_TRUE(std::equal(seen.begin(), seen.end(), played.begin())) << "the run is not repeatable";
        if (fs::exists(data / "prefs.sqlite")) EXPECT_EQ(integrity(data / "prefs.sqlite"), "ok");

        const std::string saved = restart(data, log);
        EXPECT_EQ(log.find("unreadable"), std::string::npos) << log;
        EXPECT_EQ(log.find("cannot"), std::string::npos) << log;
        // The save is one committed frame's state, at or after the last one reported.
        const size_t from = seen.empty() ? 0 : seen.size() - 1;
        const bool committed = std::find(played.begin() + from, played.end(), saved) != played.end() ||
                               (seen.empty() && saved == fresh);
        EXPECT_TRUE(committed) << "after frame " << from << " the save holds " << saved;
        fs::remove_all(data);
        earliest = std::min(earliest, seen.size());
        latestSeen = std::max(latestSeen, seen.size());
    }
    std::printf("%d kills in a loop of %zu frames, killed after %zu to %zu reported frames\n",
                trials, played.size(), earliest, latestSeen);
}

}  // namespace
