// fk_bot: plays the hummus levels headless as a player would, for balance reports and checks.
//
//   fk_bot campaign [--slow] [--from N] [--to N] [--no-upgrades] [-v]
//       a free player's run from a new save; prints a line per level
//   fk_bot report FILE
//       the skilled and the slow player's runs side by side, as markdown (docs/balance.md)
//   fk_bot check
//       the skilled run; exit code 1 when a level is not won with three stars
//   fk_bot grill-level --from N [--slow]
//       one grill level on a save that has just reached it (FK_BOT_GRILL_UPGRADED=1: with the
//       grill's place upgrades)
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "tools/bot/BalanceReport.h"
#include "tools/bot/Campaign.h"
#include "tools/bot/GrillKitchenBot.h"

namespace {

std::string freshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fk_bot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
}

// One grill level on a save that has come just that far (progress keys only, never gold or
// diamonds); `upgraded` also owns the grill's place upgrades.
bot::LevelOutcome playGrillLevel(int level, bot::Pace pace, bool upgraded, uint32_t seed) {
    const std::string dir = freshDataDir("grill");
    bot::LevelOutcome o;
    {
        bot::BotDriver d(dir, seed);
        d.command("pref clear");
        d.command("pref set int MashawiRestUnlocked 0");
        d.command("pref set int MashawiRestLevelLastUnlocked " + std::to_string(level));
        if (upgraded)
            for (const char* k : {"MangalMLevel", "MangalVLevel", "PlateLevel"})
                d.command(std::string("pref set int ") + k + " 3");
        d.command("load MashawiRestLevel" + std::to_string(level));
        bot::GrillKitchenBot player(d, pace, seed);
        o = player.play();
    }
    std::filesystem::remove_all(dir);
    return o;
}

void writeGrillReport(std::ostream& out) {
    out << "\n## Grill levels (measured, not yet tuned)\n\n"
           "The grill's levels played one by one by the same bot (tools/bot/GrillKitchenBot.cpp) on a\n"
           "save that has just reached the level: once with a new grill (one meat, one vegetable and\n"
           "one plate place) and once with the place upgrades bought (four, three and four). The\n"
           "grill's free-player run through its menu and upgrade page is not in this report yet.\n\n"
           "| level | skilled, new grill | slow, new grill | skilled, places bought | slow, places bought |\n"
           "|---|---|---|---|---|\n";
    auto cell = [](const bot::LevelOutcome& o) {
        return std::to_string(o.stars) + " stars, " + std::to_string(o.money) + "/" + std::to_string(o.goal) +
               ", lost " + std::to_string(o.lost) + (o.clockRanOut ? ", clock out" : "");
    };
    for (int level = 1; level <= 40; ++level) {
        out << "| " << level;
        for (bool upgraded : {false, true})
            for (bot::Pace pace : {bot::Pace::Skilled, bot::Pace::Slow})
                out << " | " << cell(playGrillLevel(level, pace, upgraded, 1));
        out << " |\n";
    }
}

int usage() {
    std::cerr << "usage: fk_bot campaign [--slow] [--from N] [--to N] [--no-upgrades] [-v]\n"
                 "       fk_bot report FILE\n"
                 "       fk_bot check\n";
    return 2;
}

bool number(std::string_view text, int& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string_view mode = argv[1];
    bot::CampaignOptions options;
    std::string reportFile;
    for (int i = 2; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--slow") options.pace = bot::Pace::Slow;
        else if (a == "--no-upgrades") options.buyUpgrades = false;
        else if (a == "-v") options.verbose = true;
        else if (a == "--past-walls") options.pastWalls = true;
        else if ((a == "--from" || a == "--to") && i + 1 < argc) {
            if (!number(argv[++i], a == "--from" ? options.firstLevel : options.lastLevel)) return usage();
        } else if (mode == "report" && reportFile.empty()) reportFile = std::string(a);
        else return usage();
    }

    if (mode == "grill-level") {
        const auto o = playGrillLevel(options.firstLevel, options.pace, options.buyUpgrades && std::getenv("FK_BOT_GRILL_UPGRADED"), options.seed);
        std::cout << "grill level " << options.firstLevel << ": stars " << o.stars << "  gold " << o.money << "/"
                  << o.goal << "  served " << o.served << "  lost " << o.lost << "  clock "
                  << static_cast<int>(o.clockUsed * 100) << "%  seconds " << static_cast<int>(o.seconds) << '\n';
        return 0;
    }
    if (mode == "campaign") {
        options.dataDir = freshDataDir("campaign");
        const auto levels = bot::runCampaign(options);
        bot::printLevels(std::cout, levels);
        std::filesystem::remove_all(options.dataDir);
        return 0;
    }
    if (mode == "check") {
        options.dataDir = freshDataDir("check");
        options.retries = 0;
        const auto levels = bot::runCampaign(options);
        std::filesystem::remove_all(options.dataDir);
        bot::printLevels(std::cout, levels);
        return bot::allThreeStars(levels, options.lastLevel - options.firstLevel + 1) ? 0 : 1;
    }
    if (mode == "report" && !reportFile.empty()) {
        options.dataDir = freshDataDir("skilled");
        const auto skilled = bot::runCampaign(options);
        std::filesystem::remove_all(options.dataDir);
        options.pace = bot::Pace::Slow;
        options.pastWalls = true;
        options.dataDir = freshDataDir("slow");
        const auto slow = bot::runCampaign(options);
        std::filesystem::remove_all(options.dataDir);
        std::ofstream out(reportFile);
        bot::writeReport(out, skilled, slow);
        writeGrillReport(out);
        return out ? 0 : 1;
    }
    return usage();
}
