#include "tools/bot/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace bot {
namespace {

int percent(double share) { return static_cast<int>(std::lround(share * 100.0)); }

std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "-" : s;
}

const CampaignLevel* levelOf(const std::vector<CampaignLevel>& run, int level) {
    for (const auto& row : run)
        if (row.level == level) return &row;
    return nullptr;
}

// Gold picked up over the one-star mark, in percent of the goal.
int margin(const LevelOutcome& o) { return o.goal > 0 ? percent((o.money - 0.7 * o.goal) / o.goal) : 0; }

std::string clock(const LevelOutcome& o) { return std::to_string(percent(o.clockUsed)) + "%" + (o.clockRanOut ? " (out)" : ""); }

void writeTable(std::ostream& out, const std::vector<CampaignLevel>& skilled,
                const std::vector<CampaignLevel>& slow) {
    out << "| level | skilled stars | skilled gold / goal | skilled clock | skilled lost | slow stars | slow margin | "
           "slow clock | slow lost | slow tries | upgrades (skilled / slow) | skilled gold after |\n"
           "|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    int maxLevel = 0;
    for (const auto* run : {&skilled, &slow})
        for (const auto& r : *run) maxLevel = std::max(maxLevel, r.level);
    for (int level = 1; level <= maxLevel; ++level) {
        const CampaignLevel* a = levelOf(skilled, level);
        const CampaignLevel* b = levelOf(slow, level);
        out << "| " << level << " | ";
        if (a) {
            const auto& o = a->outcome;
            out << o.stars << " | " << o.money << " / " << o.goal << " | " << clock(o) << " | " << o.lost << " | ";
        } else {
            out << "- | - | - | - | ";
        }
        if (b) {
            const auto& o = b->outcome;
            out << o.stars << (b->wall ? " (passed by)" : "") << " | " << margin(o) << "% | " << clock(o) << " | "
                << o.lost << " | " << b->attempts << " | ";
        } else {
            out << "- | - | - | - | - | ";
        }
        out << (a ? std::to_string(a->upgradeSteps) : "-") << " / "
            << (b ? std::to_string(b->upgradeSteps) : "-") << " | "
            << (a ? std::to_string(a->goldAfter) : "-") << " |\n";
    }
    out << "\nUpgrades bought by the skilled player, after each level:\n\n";
    for (const auto& r : skilled)
        if (!r.bought.empty() || r.videos > 0)
            out << "- after level " << r.level << ": " << joined(r.bought)
                << (r.videos > 0 ? " (" + std::to_string(r.videos) + " videos)" : "") << '\n';
}

}  // namespace

void printLevels(std::ostream& out, const std::vector<CampaignLevel>& levels) {
    for (const auto& row : levels) {
        const auto& o = row.outcome;
        out << "level " << row.level << ": stars " << o.stars << "  gold " << o.money << "/"
            << o.goal << "  served " << o.served << "  lost " << o.lost << "  clock "
            << percent(o.clockUsed) << "%" << (o.clockRanOut ? " (ran out)" : "") << "  tries "
            << row.attempts << "  upgrades " << row.upgradeSteps << "  saved gold "
            << row.goldAfter << "  diamonds " << row.diamondsAfter << "  seconds "
            << static_cast<int>(o.seconds) << (row.boughtGrill ? "  GRILL BOUGHT" : "")
            << "  videos " << row.videos << "  bought " << joined(row.bought);
        if (!row.tutorial.empty())
            out << "  tutorial " << row.tutorial << " (hints followed " << o.hintsFollowed << ", in the way "
                << o.hintsInTheWay << ")";
        out << '\n';
    }
}

void writeReport(std::ostream& out, const CampaignRun& skilled, const CampaignRun& slow) {
    out << "# Level balance\n\n"
           "Made by `build/tools/fk_bot report docs/balance.md` (`bash scripts/balance.sh`). Two free\n"
           "players start from a new save and play the hummus levels in order through the menus,\n"
           "buying upgrades with what they earn (tools/bot/Campaign.cpp says what they buy first);\n"
           "each buys the grill restaurant on the world map with its earned gold and diamonds and\n"
           "then plays the grill's levels in order through the grill menu, buying the grill's\n"
           "upgrades on its upgrade page. The skilled player waits 0.35 s before each action; the\n"
           "slow one waits about 1.5 s before each action, now and then takes the wrong spoon (or\n"
           "vegetable) and picks up cash late. A level without a star is played again up to twice;\n"
           "the slow run goes on past a level lost three times (\"passed by\": the next level is\n"
           "opened in its save, progress only). \"margin\" is the gold picked up over the one-star\n"
           "mark, in percent of the goal (negative: short of it); \"clock\" the share of the level\n"
           "clock used (\"out\": the clock ended the level); \"lost\" the customers who left unserved.\n\n"
           "Rewarded videos: between two levels a free player watches up to 3 videos on the world\n"
           "map. \"Free diamonds\" (a diamond each) when an upgrade it wants and has the gold for\n"
           "lacks only a few diamonds (at most two breaks' videos); and from hummus level 30, while it\n"
           "saves every coin for the grill, 3 \"Free gold\" videos (100 gold each). Saving from level\n"
           "30, it buys a step only if the grill stays affordable by hummus level 40 at the gold a\n"
           "level paid lately (the mean of the last three, one try each) plus those videos. The\n"
           "lists below show the videos watched after a level. `fk_bot campaign --no-videos` plays\n"
           "a run without them.\n\n"
           "## Hummus restaurant\n\n";
    writeTable(out, skilled.hummus, slow.hummus);
    out << '\n';
    for (const auto* run : {&skilled, &slow}) {
        const char* who = run == &skilled ? "skilled" : "slow";
        auto grill = std::find_if(run->hummus.begin(), run->hummus.end(), [](const auto& r) { return r.boughtGrill; });
        if (grill != run->hummus.end())
            out << "The " << who << " player bought the grill restaurant (30000 gold, 15 diamonds) after level "
                << grill->level << ".\n";
        else if (run->grillOpen)
            out << "The " << who << " player bought the grill restaurant after playing level 40 "
                << run->grillReplays << " more times.\n";
        else
            out << "The " << who << " player could not buy the grill restaurant.\n";
    }
    out << "\n## Grill restaurant\n\n";
    writeTable(out, skilled.grill, slow.grill);
}

void writeBareTable(std::ostream& out, const CampaignRun& skilled, const CampaignRun& slow) {
    out << "\n## Hummus restaurant without upgrades\n\n"
           "Both players again from a new save, buying nothing (so the grill stays closed); a level\n"
           "lost three times is passed by for both.\n\n"
           "| level | skilled stars | skilled margin | skilled clock | slow stars | slow margin | slow clock | "
           "slow lost | slow tries |\n"
           "|---|---|---|---|---|---|---|---|---|\n";
    for (const auto& a : skilled.hummus) {
        const CampaignLevel* b = levelOf(slow.hummus, a.level);
        out << "| " << a.level << " | " << a.outcome.stars << (a.wall ? " (passed by)" : "") << " | "
            << margin(a.outcome) << "% | " << clock(a.outcome) << " | ";
        if (b)
            out << b->outcome.stars << (b->wall ? " (passed by)" : "") << " | " << margin(b->outcome) << "% | "
                << clock(b->outcome) << " | " << b->outcome.lost << " | " << b->attempts << " |\n";
        else
            out << "- | - | - | - | - |\n";
    }
}

bool allThreeStars(const std::vector<CampaignLevel>& levels, int count) {
    if (static_cast<int>(levels.size()) < count) return false;
    for (const auto& r : levels)
        if (r.outcome.stars < 3) return false;
    return true;
}

bool tutorialLevelsWon(std::ostream& out, const std::vector<CampaignLevel>& levels) {
    int tutorials = 0;
    bool won = true;
    for (const auto& r : levels) {
        if (r.tutorial.empty()) continue;
        ++tutorials;
        const auto& o = r.outcome;
        if (o.stars >= 2 && r.attempts == 1 && o.hintsInTheWay == 0 && o.hintsFollowed > 0 && !o.hintAtTheEnd)
            continue;
        won = false;
        out << "level " << r.level << " (" << r.tutorial << "): " << o.stars << " stars at try " << r.attempts
            << ", " << o.hintsFollowed << " hints followed, " << o.hintsInTheWay << " in the way"
            << (o.hintAtTheEnd ? ", the tutorial still going at the end" : "") << "\n";
    }
    if (tutorials == 0) out << "no level with a tutorial was played\n";
    return won && tutorials > 0;
}

}  // namespace bot
