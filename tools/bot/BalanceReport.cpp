/*
 * Turns finished campaign runs into text and judges them by two pass checks. writeReport() prints
 * fixed prose and then sends the hummus and the grill levels of the same players through
 * writeRestaurant(), which writes three Markdown sections: bands, levels and economy. A pointer to
 * member selects the restaurant, so the table writers serve both. printLevels() and
 * writeBareTable() are separate outputs that share the small formatting helpers. Nothing here
 * changes a run; the functions read the rows and write to the stream.
 */
#include "tools/bot/BalanceReport.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <span>
#include <string>

namespace bot {
namespace {

// Rounds to the nearest whole percent, halves away from zero: 0.125 becomes 13 and -0.125 becomes
// -13.
int percent(double share) { return static_cast<int>(std::lround(share * 100.0)); }

// An empty list prints as "-", so the field after "bought" is never blank.
std::string joined(const std::vector<std::string>& names) {
    std::string s;
    for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
    return s.empty() ? "-" : s;
}

// Rows are found by level number and not by position, since a run may lack a level. The pointer
// refers into `run` and stays valid only while that vector is unchanged; callers must handle null.
const CampaignLevel* levelOf(const std::vector<CampaignLevel>& run, int level) {
    for (const auto& row : run)
        if (row.level == level) return &row;
    return nullptr;
}

// Gold picked up over the one-star mark, in percent of the goal.
int margin(const LevelOutcome& o) { return o.goal > 0 ? percent((o.money - 0.7 * o.goal) / o.goal) : 0; }

std::string clock(const LevelOutcome& o) { return std::to_string(percent(o.clockUsed)) + "%" + (o.clockRanOut ? " (out)" : ""); }

std::string stars(const CampaignLevel& r) { return std::to_string(r.outcome.stars) + (r.wall ? " (wall)" : ""); }

using Rows = std::vector<CampaignLevel> CampaignRun::*;

// The highest level played by any of the players, so that the tables are long enough for the one
// who got furthest. Without rows it is 0, and the loops that start at 1 then print a header and no
// lines.
int lastLevel(std::span<const ReportPlayer> players, Rows rows) {
    int top = 0;
    for (const ReportPlayer& p : players)
        for (const auto& r : p.run->*rows) top = std::max(top, r.level);
    return top;
}

// Per band of ten levels and player: the fewest stars, the levels with three stars, the mean
// margin and the walls (levels lost three times).
void writeBands(std::ostream& out, std::span<const ReportPlayer> players, Rows rows) {
    out << "| levels |";
    for (const ReportPlayer& p : players) out << ' ' << p.name << ": fewest stars / 3 stars / mean margin / walls |";
    out << "\n|---|";
    for (size_t i = 0; i < players.size(); ++i) out << "---|";
    out << '\n';
    // Bands start at 1, 11, 21 and so on: a last level of 40 gives four bands, and 41 would add a
    // band labelled 41-50.
    for (int from = 1; from <= lastLevel(players, rows); from += 10) {
        out << "| " << from << "-" << from + 9 << " |";
        for (const ReportPlayer& p : players) {
            // `fewest` starts at the top mark of 3, so the first lower result replaces it. `n`
            // counts the levels this player really played in the band.
            int fewest = 3, three = 0, walls = 0, n = 0, sum = 0;
            for (const auto& r : p.run->*rows) {
                if (r.level < from || r.level > from + 9) continue;
                ++n;
                fewest = std::min(fewest, r.outcome.stars);
                three += r.outcome.stars == 3;
                walls += r.wall;
                // Sums margins already rounded to whole percents. With goals of 1000, 850 gold
                // gives 15 and 640 gives -6; their mean prints as 9 / 2 = 4, since integer
                // division drops the fraction.
                sum += margin(r.outcome);
            }
            // A player with no level in this band gets a dash, which also keeps the mean from
            // dividing by zero.
            if (n == 0) out << " - |";
            else out << ' ' << fewest << " / " << three << " of " << n << " / " << sum / n << "% / " << walls << " |";
        }
        out << '\n';
    }
}

// A level a line: the goal, then each player's stars, margin, clock, lost customers and tries.
void writeLevels(std::ostream& out, std::span<const ReportPlayer> players, Rows rows) {
    out << "| level | goal |";
    for (const ReportPlayer& p : players) out << ' ' << p.name << " stars | margin | clock | lost | tries |";
    out << "\n|---|---|";
    for (size_t i = 0; i < players.size(); ++i) out << "---|---|---|---|---|";
    out << '\n';
    for (int level = 1; level <= lastLevel(players, rows); ++level) {
        // The goal has one column for all players and is taken from the last player who has the
        // level; a level nobody played shows 0.
        int goal = 0;
        for (const ReportPlayer& p : players)
            if (const CampaignLevel* r = levelOf(p.run->*rows, level)) goal = r->outcome.goal;
        out << "| " << level << " | " << goal << " |";
        for (const ReportPlayer& p : players) {
            // Both branches must write five cells, matching the header written per player, or the
            // columns of the following players shift.
            if (const CampaignLevel* r = levelOf(p.run->*rows, level))
                out << ' ' << stars(*r) << " | " << margin(r->outcome) << "% | " << clock(r->outcome) << " | "
                    << r->outcome.lost << " | " << r->attempts << " |";
            else
                out << " - | - | - | - | - |";
        }
        out << '\n';
    }
}

// The saved gold and diamonds after each level (before shopping), the upgrade steps owned when
// it was played and the rewarded videos watched after it.
void writeEconomy(std::ostream& out, std::span<const ReportPlayer> players, Rows rows) {
    out << "| level |";
    for (const ReportPlayer& p : players) out << ' ' << p.name << " gold | diamonds | upgrades | videos |";
    out << "\n|---|";
    for (size_t i = 0; i < players.size(); ++i) out << "---|---|---|---|";
    out << '\n';
    for (int level = 1; level <= lastLevel(players, rows); ++level) {
        out << "| " << level << " |";
        for (const ReportPlayer& p : players) {
            // Four cells per player here, in either branch. The grill purchase is a note inside
            // the videos cell and not a column of its own.
            if (const CampaignLevel* r = levelOf(p.run->*rows, level))
                out << ' ' << r->goldAfter << " | " << r->diamondsAfter << " | " << r->upgradeSteps << " | " << r->videos
                    << (r->boughtGrill ? " (grill bought)" : "") << " |";
            else
                out << " - | - | - | - |";
        }
        out << '\n';
    }
    // The blank line ends the Markdown table; without it the list items below could be read as
    // further table rows.
    out << '\n';
    for (const ReportPlayer& p : players) {
        // Counts only the rows of the restaurant being written, so videos watched during the
        // hummus levels do not appear in the grill's total.
        int videos = 0;
        for (const auto& r : p.run->*rows) videos += r.videos;
        out << "- " << p.name << ": " << videos << " rewarded videos watched in these levels\n";
    }
}

void writeRestaurant(std::ostream& out, std::span<const ReportPlayer> players, Rows rows) {
    out << "### Margins by band\n\n";
    writeBands(out, players, rows);
    out << "\n### Level by level\n\n";
    writeLevels(out, players, rows);
    out << "\n### Gold, diamonds and videos\n\n";
    writeEconomy(out, players, rows);
}

}  // namespace

// One line of text per level, in the order of the run and without Markdown. Seconds are cut and
// not rounded, so 61.9 prints as 61, while the clock share goes through percent() and is rounded.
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
        // The hint counts are printed only for a level that names a tutorial.
        if (!row.tutorial.empty())
            out << "  tutorial " << row.tutorial << " (hints followed " << o.hintsFollowed << ", in the way "
                << o.hintsInTheWay << ")";
        out << '\n';
    }
}

// The rules and numbers in this prose are plain text and are not read from the campaign, so a
// change to the players, prices, tries or video rules has to be repeated here by hand. Each
// player's `run` is dereferenced without a check and must be set.
void writeReport(std::ostream& out, std::span<const ReportPlayer> players) {
    out << "# Level balance\n\n"
           "Made by `build/tools/fk_bot report docs/balance.md` (`bash scripts/balance.sh`, which first\n"
           "fits the designs with tools/levels/three_players.py). Free players start from a new save and\n"
           "play the hummus levels in order through the menus, buying upgrades with what they earn\n"
           "(tools/bot/Campaign.cpp says what they buy first); each buys the grill restaurant on the\n"
           "world map with its earned gold and diamonds and then plays the grill's levels in order\n"
           "through the grill menu, buying the grill's upgrades on its upgrade page.\n\n"
           "- skilled: 0.35 s before each gesture;\n"
           "- casual: 0.8 s before each gesture;\n"
           "- slow: 1.1 to 1.9 s before each gesture (1.5 s on average), now and then the wrong spoon\n"
           "  (or vegetable), cash picked up 4 s late;\n"
           "- slow, relaxed: the slow player with the Relaxed setting on (customers wait and the clock\n"
           "  runs 1.5 times as long).\n\n"
           "A level without a star is played again, at most 3 tries in all. A level lost three times is\n"
           "a wall: the run then opens the next level in its save (progress only) so that the later\n"
           "levels can still be measured, and the tables mark it \"(wall)\". \"margin\" is the gold\n"
           "picked up over the one-star mark, in percent of the goal (negative: short of it; 15 % and\n"
           "more: two stars, 30 % and more: three); \"clock\" the share of the level clock used (\"out\":\n"
           "the clock ended the level); \"lost\" the customers who left unserved.\n\n"
           "Rewarded videos, the same rule for every player: between two levels a free player watches\n"
           "on the world map up to 3 \"Free diamonds\" videos (a diamond each), when an upgrade it wants\n"
           "and has the gold for lacks only a few diamonds (at most two breaks' videos); and from hummus\n"
           "level 15, while it saves for the grill, 3 \"Free gold\" videos (100 gold each).\n"
           "Saving from level 30, it buys a step only if the grill stays affordable by hummus level 40,\n"
           "with 1500 gold to spare, at the gold a level paid lately (the mean of the last three, one\n"
           "try each) plus those videos. It never watches the five videos that open the grill instead\n"
           "of buying it.\n"
           "`fk_bot campaign --no-videos` plays a run without videos.\n\n"
           "## Hummus restaurant\n\n";
    writeRestaurant(out, players, &CampaignRun::hummus);
    out << '\n';
    for (const ReportPlayer& p : players) {
        const CampaignRun& run = *p.run;
        // The purchase is marked on the level row after which it happened. A grill that is open
        // with no marked row was bought during the replays of level 40, which have their own
        // count; otherwise the player never got it.
        auto grill = std::find_if(run.hummus.begin(), run.hummus.end(), [](const auto& r) { return r.boughtGrill; });
        if (grill != run.hummus.end())
            out << "- " << p.name << ": bought the grill restaurant (30000 gold, 15 diamonds) after level "
                << grill->level << ".\n";
        else if (run.grillOpen)
            out << "- " << p.name << ": bought the grill restaurant after playing level 40 " << run.grillReplays
                << " more times.\n";
        else
            out << "- " << p.name << ": could not buy the grill restaurant.\n";
    }
    out << "\n## Grill restaurant\n\n";
    // Written even when nobody opened the grill: the tables then have headers only, and every
    // player is listed with 0 videos.
    writeRestaurant(out, players, &CampaignRun::grill);
}

// Compares two runs side by side, with nine columns: the level, three for the skilled player and
// five for the slow one.
void writeBareTable(std::ostream& out, const CampaignRun& skilled, const CampaignRun& slow) {
    out << "\n## Hummus restaurant without upgrades\n\n"
           "Both players again from a new save, buying nothing (so the grill stays closed); a level\n"
           "lost three times is passed by for both.\n\n"
           "| level | skilled stars | skilled margin | skilled clock | slow stars | slow margin | slow clock | "
           "slow lost | slow tries |\n"
           "|---|---|---|---|---|---|---|---|---|\n";
    // The skilled run decides which rows appear. A level missing from the slow run gets five
    // dashes, and a level found only in the slow run is not shown.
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

// `count` is the least number of levels the run must hold, which stops a run that ended early from
// passing. The stars are then checked on every row, also beyond `count`: with a count of 40, a run
// of 41 levels fails if the last has two stars.
bool allThreeStars(const std::vector<CampaignLevel>& levels, int count) {
    if (static_cast<int>(levels.size()) < count) return false;
    for (const auto& r : levels)
        if (r.outcome.stars < 3) return false;
    return true;
}

// Checks the levels that have a tutorial and writes a line only for those that fail, going on
// after a failure so that all of them are listed.
bool tutorialLevelsWon(std::ostream& out, const std::vector<CampaignLevel>& levels) {
    int tutorials = 0;
    bool won = true;
    for (const auto& r : levels) {
        if (r.tutorial.empty()) continue;
        ++tutorials;
        const auto& o = r.outcome;
        // A pass needs every part: two stars or more at the first try, at least one hint followed,
        // none in the way, and the tutorial finished before the level ended. Three stars at the
        // second try still fail.
        if (o.stars >= 2 && r.attempts == 1 && o.hintsInTheWay == 0 && o.hintsFollowed > 0 && !o.hintAtTheEnd)
            continue;
        won = false;
        out << "level " << r.level << " (" << r.tutorial << "): " << o.stars << " stars at try " << r.attempts
            << ", " << o.hintsFollowed << " hints followed, " << o.hintsInTheWay << " in the way"
            << (o.hintAtTheEnd ? ", the tutorial still going at the end" : "") << "\n";
    }
    // A run without tutorial levels would leave `won` true, so the count is tested as well and the
    // result is false.
    if (tutorials == 0) out << "no level with a tutorial was played\n";
    return won && tutorials > 0;
}

}  // namespace bot
