// fk_bot: plays the levels headless as a free player would, for balance reports and checks.
//
//   fk_bot campaign [--grill] [--casual | --slow] [--relaxed] [--from N] [--to N] [--no-upgrades]
//                   [--no-videos] [--past-walls] [--seed N] [-v]
//       a free player's run from a new save; prints a line per hummus level (with --grill: it
//       plays the hummus levels, buys the grill and prints a line per grill level)
//   fk_bot report FILE
//       the skilled, casual, slow and relaxed slow player's runs through both restaurants, and
//       the skilled and slow ones through the hummus levels without upgrades, as markdown
//       (docs/balance.md)
//   fk_bot income
//       what each built-in design's customers pay at a new player's prices (for the tuners)
//   fk_bot check [--grill]
//       the skilled run; exit code 1 when a hummus (with --grill: a grill) level is not won
//       with three stars
//   fk_bot firsttime [--english] [--shots DIR]
//       a player new to the game plays the hummus levels up to the last tutorial's, reading
//       the hints; exit code 1 when a tutorial's level is not won with two stars at the first
//       try, or a hint stood over what the player had to press. --shots: a screenshot of every
//       hint card as it comes
//   fk_bot determinism [--seed N]
//       a busy late level of each restaurant (every upgrade owned) played to its results twice
//       with the same seed and once with the next: exit code 1 when the two same-seed runs end
//       with different saves or counters, or the other seed ends exactly the same
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <unistd.h>

#include "core/ProgressKeys.h"
#include "engine/Resources.h"
#include "grill/GrillPrices.h"
#include "hummus/MenuPrices.h"
#include "scenes/LevelDesign.h"
#include "tools/bot/BalanceReport.h"
#include "tools/bot/Campaign.h"
#include "tools/bot/Determinism.h"

namespace {

// A run in its own empty data folder, removed afterwards.
bot::CampaignRun runInFreshSave(bot::CampaignOptions options, const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() /
                     ("fk_bot-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    options.dataDir = dir.string();
    auto run = bot::runCampaign(options);
    std::filesystem::remove_all(dir);
    return run;
}

const std::vector<bot::CampaignLevel>& measured(const bot::CampaignRun& run, const bot::CampaignOptions& o) {
    return o.grill ? run.grill : run.hummus;
}

int usage() {
    std::cerr << "usage: fk_bot campaign [--grill] [--casual | --slow] [--relaxed] [--from N] [--to N] [--no-upgrades] [--no-videos] [--past-walls] [--seed N] [-v]\n"
                 "       fk_bot report FILE\n"
                 "       fk_bot check [--grill]\n"
                 "       fk_bot firsttime [--english] [--shots DIR]\n"
                 "       fk_bot determinism [--seed N]\n";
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
        else if (a == "--casual") options.pace = bot::Pace::Casual;
        else if (a == "--relaxed") options.relaxed = true;
        else if (a == "--grill") options.grill = true;
        else if (a == "--no-upgrades") options.buyUpgrades = false;
        else if (a == "--no-videos") options.videos = false;
        else if (a == "-v") options.verbose = true;
        else if (a == "--past-walls") options.pastWalls = true;
        else if (a == "--english") options.english = true;
        else if (a == "--shots" && i + 1 < argc) options.shotsDir = argv[++i];
        else if (a == "--seed" && i + 1 < argc) {
            int seed = 0;
            if (!number(argv[++i], seed) || seed < 0) return usage();
            options.seed = static_cast<uint32_t>(seed);
        } else if ((a == "--from" || a == "--to") && i + 1 < argc) {
            if (!number(argv[++i], a == "--from" ? options.firstLevel : options.lastLevel)) return usage();
        } else if (mode == "report" && reportFile.empty()) reportFile = std::string(a);
        else return usage();
    }

    if (mode == "income") {
        // What every built-in design's customers pay at a new player's prices, without tips: the
        // most gold a level can bring before any price upgrade.
        for (const std::string_view restaurant : {keys::HummusRestaurant, keys::MashawiRestaurant}) {
            const bool grill = restaurant == keys::MashawiRestaurant;
            for (int level = 1; level <= levels::kMaxLevel; ++level) {
                levels::LevelDesign d;
                std::string error;
                if (!levels::loadLevelDesign(engine::assetFile(levels::builtInDesignFile(restaurant, level)), d,
                                             error)) {
                    std::cerr << error << '\n';
                    return 1;
                }
                int income = 0;
                for (const auto& c : d.customers)
                    for (int p : c.order)
                        if (p >= 0) income += grill ? grill::basePrice(p) : menu::basePrice(p);
                std::cout << (grill ? "grill" : "hummus") << " level " << level << ": income " << income << '\n';
            }
        }
        return 0;
    }
    if (mode == "campaign") {
        bot::printLevels(std::cout, measured(runInFreshSave(options, "campaign"), options));
        return 0;
    }
    if (mode == "check") {
        options.retries = 0;
        const auto run = runInFreshSave(options, "check");
        const auto& levels = measured(run, options);
        bot::printLevels(std::cout, levels);
        return bot::allThreeStars(levels, options.lastLevel - options.firstLevel + 1) ? 0 : 1;
    }
    if (mode == "firsttime") {
        options.pace = bot::Pace::FirstTime;
        options.retries = 0;
        options.lastLevel = bot::kLastTutorialLevel;
        const auto run = runInFreshSave(options, "firsttime");
        bot::printLevels(std::cout, run.hummus);
        return bot::tutorialLevelsWon(std::cout, run.hummus) ? 0 : 1;
    }
    if (mode == "determinism") {
        const auto dir = std::filesystem::temp_directory_path() / ("fk_bot-determinism-" + std::to_string(::getpid()));
        const bool same = bot::checkDeterminism(std::cout, dir.string(), options.seed);
        std::filesystem::remove_all(dir);
        return same ? 0 : 1;
    }
    if (mode == "report" && !reportFile.empty()) {
        options.grill = true;
        options.pastWalls = true;
        const auto skilled = runInFreshSave(options, "skilled");
        options.pace = bot::Pace::Casual;
        const auto casual = runInFreshSave(options, "casual");
        options.pace = bot::Pace::Slow;
        const auto slow = runInFreshSave(options, "slow");
        options.relaxed = true;
        const auto relaxed = runInFreshSave(options, "relaxed");
        options.relaxed = false;
        options.grill = false;
        options.buyUpgrades = false;
        const auto bareSlow = runInFreshSave(options, "bare-slow");
        options.pace = bot::Pace::Skilled;
        const auto bareSkilled = runInFreshSave(options, "bare-skilled");
        const bot::ReportPlayer players[] = {
            {"skilled", &skilled}, {"casual", &casual}, {"slow", &slow}, {"slow, relaxed", &relaxed}};
        std::ofstream out(reportFile);
        bot::writeReport(out, players);
        bot::writeBareTable(out, bareSkilled, bareSlow);
        return out ? 0 : 1;
    }
    return usage();
}
