// fk_bot: plays the hummus levels headless as a player would, for balance reports and checks.
//
//   fk_bot campaign [--slow] [--from N] [--to N] [--no-upgrades] [-v]
//       a free player's run from a new save; prints a line per level
//   fk_bot report FILE
//       the skilled and the slow player's runs side by side, as markdown (docs/balance.md)
//   fk_bot check
//       the skilled run; exit code 1 when a level is not won with three stars
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "tools/bot/BalanceReport.h"
#include "tools/bot/Campaign.h"

namespace {

std::string freshDataDir(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fk_bot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir.string();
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
        return out ? 0 : 1;
    }
    return usage();
}
