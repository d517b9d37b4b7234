// The whole game under random input on its real SQLite store: taps, drags, presses and button
// clicks over every scene, with levels left to run. Checked as it goes: no balance ever
// negative (from play, or wrapped round from near the largest int), the level counters sound,
// and, outside the sanitizer build (whose allocator keeps freed memory), memory flat.
//
// FK_MONKEY_EVENTS sets the number of input events (default 60000, 12000 under ASan, whose game
// runs some twenty times slower); the long run:
//   FK_MONKEY_EVENTS=1000000 build/tests/fk_tests --gtest_filter='Monkey.*'
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;
using fktest::GameProcess;

namespace {

constexpr int kChunk = 500;  // events between two checks

const std::vector<std::string> kButtons = {
    "BackToWorld", "CloseLangWin", "CloseLvlUp",     "CoinsShopClose", "DiamondsShopClose",
    "FinishMenuButton", "FinishRetryButton", "GoToMap", "GoToMashawiRest", "GoToRest",
    "OpenCoinsShop", "OpenDiamondsShop", "PauseButton", "Resume", "Retry",
    "SetArabicLanguage", "SetEnglishLanguage", "ShowLevels", "ShowUpgrades", "Level1", "Level2",
    "RestTab", "RegPrice", "HummusTV", "RestButton", "buyRestaurants",
};
// What a player's hands go for in a hummus level: the stations to tap, the things to drag (the
// bread tracks' products to a customer, toppings onto the first track's bread).
const std::vector<std::string> kStations = {"AllBread", "FalafelFryer", "TeaPot1", "TeaPot2"};
const std::vector<std::string> kSources = {
    "\"Track1 (1)\"", "\"Track1 (2)\"", "\"Track1 (3)\"", "\"Track1 (4)\"", "\"Track1 (5)\"",
    "TeaPot1Place", "TeaPot2Place"};
const std::vector<std::string> kToppings = {"Falafel1Place", "Hummus"};

// The values checked after every chunk, printed in this order.
const std::vector<std::string> kChecks = {
    "pref TotalGameMoney", "pref TotalDiamonds", "pref HummusRestLevelLastUnlocked",
    "state CusomerManager.servedCustomers", "state CusomerManager.lostCustomers",
    "state finisScreenNumbers.todayTotalIncome", "state finisScreenNumbers.todayTips",
};

class Monkey : public ::testing::Test {
protected:
    Monkey() {
        root_ = fs::temp_directory_path() / ("fk-monkey-" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "run");
    }
    ~Monkey() override { fs::remove_all(root_); }

    std::string point() {
        std::uniform_real_distribution<float> x(-17.5f, 17.5f), y(-9.8f, 9.8f);
        return std::to_string(x(rng_)) + "," + std::to_string(y(rng_));
    }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    const std::string& pick(const std::vector<std::string>& from) {
        return from[between(0, static_cast<int>(from.size()) - 1)];
    }

    // One random input event as a console line; every 293rd a scene of its own, in turn.
    std::string event(int n) {
        if (n % 293 == 0) {
            static const std::vector<int> scenes = [] {
                std::vector<int> all = {0, 1, 42};
                for (int level = 2; level <= 41; ++level) all.push_back(level);
                return all;
            }();
            return "load " + std::to_string(scenes[(n / 293) % scenes.size()]);
        }
        const int kind = between(0, 99);
        if (kind < 10) return "tap " + pick(kStations);
        if (kind < 18) return "drag " + pick(kSources) + " Customer" + std::to_string(between(1, 8));
        if (kind < 25) return "drag " + pick(kToppings) + " -16.2,-3.8 4";
        if (kind < 35) return "tap " + point();
        if (kind < 55) return "drag " + point() + " " + point() + " " + std::to_string(between(1, 12));
        if (kind < 62) return "press " + point();
        if (kind < 68) return "move " + point();
        if (kind < 72) return "release";
        if (kind < 85) return "click " + pick(kButtons);
        if (kind < 97) return "frames " + std::to_string(between(1, 30));
        return "wait " + std::to_string(between(1, 4));
    }

    static long rssKb(pid_t pid) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.starts_with("VmRSS:")) return std::atol(line.c_str() + 6);
        return -1;
    }

    fs::path root_;
    std::mt19937 rng_;
};

TEST_F(Monkey, RandomInputOverEverySceneKeepsBalancesCountersAndMemorySound) {
    const char* eventsText = std::getenv("FK_MONKEY_EVENTS");
#if defined(__SANITIZE_ADDRESS__)
    constexpr int kDefaultEvents = 12000;
#else
    constexpr int kDefaultEvents = 60000;
#endif
    const int events = eventsText ? std::atoi(eventsText) : kDefaultEvents;
    const unsigned seed = std::random_device{}();
    rng_.seed(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));

    GameProcess game({"--headless", "--data-dir", (root_ / "data").string(), "--script", "-"},
                     root_ / "run");
    game.send("pref set string Language English\npref set int TotalGameMoney 5000\n"
              "pref set int TotalDiamonds 50\nload 0\n");
    long rssStart = 0, rssEnd = 0;
    long long mostServed = 0, mostIncome = 0;
    int answered = 0;
    std::string output;
    for (int sent = 0; sent < events;) {
        std::string chunk;
        for (int i = 0; i < kChunk && sent < events; ++i) chunk += event(sent++) + "\n";
        // Halfway the balances sit near the largest int: earning must stop there, not wrap.
        if (sent - kChunk < events / 2 && sent >= events / 2)
            chunk += "pref set int TotalGameMoney 2147480000\npref set int TotalDiamonds 2147483600\n";
        for (const std::string& check : kChecks) chunk += "print " + check + "\n";
        chunk += "print scenenumber\n";
        game.send(chunk);
        ++answered;
        // Wait for this chunk's answers (the game answers each line before reading the next).
        for (;;) {
            output = game.out();
            size_t marks = 0;
            for (size_t at = output.find("scenenumber = "); at != std::string::npos;
                 at = output.find("scenenumber = ", at + 1))
                ++marks;
            if (marks >= static_cast<size_t>(answered)) break;
            int status = 0;
            ASSERT_EQ(waitpid(game.pid(), &status, WNOHANG), 0) << "the game ended: " << game.err();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The checks are the last lines before the final mark.
        std::map<std::string, long long> value;
        const size_t end = output.rfind("scenenumber = ");
        for (const std::string& check : kChecks) {
            const size_t at = output.rfind("\n" + check + " = ", end);
            ASSERT_NE(at, std::string::npos) << check;
            value[check] = std::atoll(output.c_str() + at + check.size() + 4);
        }
        for (const auto& [check, v] : value) {
            ASSERT_GE(v, 0) << check << " after " << sent << " events";
            ASSERT_LE(v, INT_MAX) << check;
        }
        ASSERT_LE(value["pref HummusRestLevelLastUnlocked"], 40);
        mostServed = std::max(mostServed, value["state CusomerManager.servedCustomers"]);
        mostIncome = std::max(mostIncome, value["state finisScreenNumbers.todayTotalIncome"]);
        if (sent >= events / 10 && rssStart == 0) rssStart = rssKb(game.pid());
        rssEnd = rssKb(game.pid());
    }
    game.closeInput();
    const int exitCode = game.wait();
    EXPECT_TRUE(exitCode == 0 || exitCode == 2) << "2: some clicks named no button; " << game.err();
    EXPECT_EQ(game.err().find("runtime error"), std::string::npos) << game.err();
    std::printf("%d events; at most %lld customers served and %lld gold earned in a level; RSS %ld "
                "kB after the first tenth, %ld kB at the end\n",
                events, mostServed, mostIncome, rssStart, rssEnd);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LE(rssEnd, rssStart + std::max(rssStart / 4, 16L * 1024)) << "memory grows with play";
#endif
}

}  // namespace
