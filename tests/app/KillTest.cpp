// The whole game killed with SIGKILL at random moments of real play (the player's loop of
// tests/e2e/map_loop.fk: the first launch, a level won, an upgrade bought, menus, the language
// changed), including while its save is being created. After each kill the save must hold
// exactly the values of one committed frame, no older than the last frame the game reported.
// And killed around gold packs bought while the save is locked by another program or the disk
// is full: after a restart every pack paid for is credited exactly once, none the player saw
// is lost, and the store holds nothing unfinished.
//
// FK_KILL_TRIALS sets the number of kills of each test (default 12); a long run:
//   FK_KILL_TRIALS=2000 build/tests/fk_tests --gtest_filter='Kill.*'
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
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

// A text value of an SQLite preference file ("" when the file or the key is missing), read as
// the next start of the game would find it.
std::string savedText(const fs::path& file, const char* key) {
    if (!fs::exists(file)) return "";
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &stmt, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(stmt, 1, key, -1, SQLITE_STATIC);
            if (sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0))
                value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return value;
}

// The complete lines of the game's output that start with `prefix`, the prefix cut off.
std::vector<std::string> answers(const std::string& output, const std::string& prefix) {
    std::vector<std::string> found;
    size_t from = 0;
    for (size_t end; (end = output.find('\n', from)) != std::string::npos; from = end + 1)
        if (output.compare(from, prefix.size(), prefix) == 0)
            found.push_back(output.substr(from + prefix.size(), end - from - prefix.size()));
    return found;
}

// Waits until the game has given `count` answers starting with `prefix`; false when it ended
// first or took longer than a minute.
bool awaitAnswers(GameProcess& game, const std::string& prefix, size_t count) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (answers(game.out(), prefix).size() < count) {
        if (!game.running() || std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// What stands in the way of the game's saves during a trial: another program holding the save's
// write lock, or no room to write any file (a file size limit on the game's process, so its
// writes fail as on a full disk).
class SaveFault {
public:
    enum Kind { None, Locked, Full };

    SaveFault(pid_t game, fs::path save) : game_(game), save_(std::move(save)) {}
    ~SaveFault() { set(None); }
    void set(Kind kind) {
        if (kind == kind_) return;
        if (kind_ == Locked) {
            sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder_);
            holder_ = nullptr;
        }
        if (kind_ == Full || kind == Full) {
            rlimit limit{};
            prlimit(game_, RLIMIT_FSIZE, nullptr, &limit);
            // Smaller than one page: no write to a save or its journal fits, while the few
            // short answers on standard output do.
            limit.rlim_cur = kind == Full ? 2048 : limit.rlim_max;
            prlimit(game_, RLIMIT_FSIZE, &limit, nullptr);
        }
        if (kind == Locked) {
            sqlite3_open(save_.c_str(), &holder_);
            sqlite3_busy_timeout(holder_, 5000);  // past a commit of the game's in progress
            EXPECT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
        kind_ = kind;
    }
    Kind kind() const { return kind_; }

private:
    pid_t game_;
    fs::path save_;
    sqlite3* holder_ = nullptr;
    Kind kind_ = None;
};

std::set<std::string> words(const std::string& text, char separator) {
    std::set<std::string> found;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, separator);)
        if (!word.empty()) found.insert(word);
    return found;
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

// Gold packs bought one after another, the save locked or full from before a purchase or from
// just after its payment, freed again or not, and the game killed at a random moment of it.
// What was paid for is read from the two files the kill left: the store's ledger (payments it
// has not been told are done) and the ids the save credited. After a restart without faults
// every one of them is credited exactly once, the gold is no less than the player last saw, and
// nothing is left unfinished.
TEST_F(Kill, APurchaseWhileTheSaveIsLockedOrFullIsNeverLostOrDoubled) {
    signal(SIGXFSZ, SIG_IGN);  // inherited: a write past the size limit fails, it does not kill
    const char* trialsText = std::getenv("FK_KILL_TRIALS");
    const int trials = trialsText ? std::atoi(trialsText) : 12;
    const unsigned seed = std::random_device{}();
    std::mt19937 rng(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    const auto chance = [&rng](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    const auto pick = [&rng](int from, int to) { return std::uniform_int_distribution<int>(from, to)(rng); };
    const std::string gold = "pref TotalGameMoney = ", printGold = "print pref TotalGameMoney\n";
    int confirmed = 0, paid = 0, faulted = 0, redelivered = 0, wrong = 0;

    for (int trial = 0; trial < trials; ++trial) {
        const fs::path data = root_ / ("buy" + std::to_string(trial));
        // The steps of the trial, each a few commands ending in one answer, and the faults
        // switched on or off before each.
        struct Step {
            std::string commands;
            SaveFault::Kind fault;
            bool purchase;
        };
        std::vector<Step> steps;
        SaveFault::Kind fault = SaveFault::None;
        const auto change = [&] {
            if (fault == SaveFault::None && chance(60)) fault = chance(50) ? SaveFault::Locked : SaveFault::Full;
            else if (fault != SaveFault::None && chance(40)) fault = SaveFault::None;
        };
        for (int i = 0, packs = pick(1, 3); i < packs; ++i) {
            change();
            steps.push_back({"click OpenCoinsShop\nclick Buy5KGold\nstore confirm\n" + printGold,
                             fault, true});
            change();
            steps.push_back({"click CoinsShopClose\nframes " + std::to_string(pick(1, 8)) + "\n" + printGold,
                             fault, false});
        }
        const size_t killAfter = pick(0, static_cast<int>(steps.size()));
        // Half the kills within a few frames of the step sent (a frame takes a few ms, or 100 ms
        // while the save is locked), the others up to well after it.
        const auto killDelay = std::chrono::microseconds(chance(50) ? pick(0, 20000) : pick(0, 400000));

        std::string shown = "0";
        int sent = 0;
        SaveFault::Kind worst = SaveFault::None;
        {
            GameProcess game(args(data), root_ / "run");
            game.send("pref set string Language English\npref set int WorldTut1 1\nload 0\nwait 1\n" + printGold);
            ASSERT_TRUE(awaitAnswers(game, gold, 1)) << game.err();
            SaveFault faults(game.pid(), data / "prefs.sqlite");
            for (size_t i = 0; i < steps.size(); ++i) {
                faults.set(steps[i].fault);
                worst = std::max(worst, steps[i].fault);
                game.send(steps[i].commands);
                sent += steps[i].purchase ? 1 : 0;
                if (i == killAfter) break;
                ASSERT_TRUE(awaitAnswers(game, gold, i + 2)) << "step " << i << ": " << game.err();
            }
            std::this_thread::sleep_for(killDelay);
            game.kill(SIGKILL);
            game.wait();
            const auto seen = answers(game.out(), gold);
            if (!seen.empty()) shown = seen.back();
        }  // the lock, if held, goes with the game
        SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(sent) + " purchases sent, kill " +
                     std::to_string(killDelay.count()) + " us after step " + std::to_string(killAfter) +
                     ", " + shown + " gold shown last");

        for (const char* file : {"prefs.sqlite", "store.sqlite"})
            if (fs::exists(data / file)) EXPECT_EQ(integrity(data / file), "ok") << file;
        std::set<std::string> payments = words(savedText(data / "prefs.sqlite", "CreditedPurchases"), ' ');
        const size_t creditedBefore = payments.size();
        for (const std::string& entry : words(savedText(data / "store.sqlite", "pending"), ';'))
            payments.insert(entry.substr(0, entry.find('=')));
        EXPECT_LE(payments.size(), static_cast<size_t>(sent)) << "more payments than purchases";

        GameProcess again(args(data), root_ / "run");
        again.send("wait 1\nframes 10\nprint pref TotalGameMoney\nstore pending\n");
        again.closeInput();
        ASSERT_EQ(again.wait(), 0) << again.err();
        const auto goldAfter = answers(again.out(), gold);
        ASSERT_EQ(goldAfter.size(), 1u) << again.out();
        const int after = std::stoi(goldAfter[0]);
        EXPECT_EQ(after, 5000 * static_cast<int>(payments.size())) << "a pack lost or credited twice";
        wrong += after != 5000 * static_cast<int>(payments.size()) || after < std::stoi(shown) ? 1 : 0;
        EXPECT_GE(after, std::stoi(shown)) << "gold the player saw is gone";
        EXPECT_EQ(words(savedText(data / "prefs.sqlite", "CreditedPurchases"), ' '), payments);
        EXPECT_EQ(answers(again.out(), "store pending = "), std::vector<std::string>{"0"});
        confirmed += sent;
        paid += static_cast<int>(payments.size());
        redelivered += static_cast<int>(payments.size() - creditedBefore);
        faulted += worst != SaveFault::None ? 1 : 0;
        fs::remove_all(data);
    }
    std::printf("%d kills (%d with the save locked or full), %d purchases sent to the store, %d paid, "
                "%d credited only after the restart, %d trials with a pack lost or doubled\n",
                trials, faulted, confirmed, paid, redelivered, wrong);
}

}  // namespace
