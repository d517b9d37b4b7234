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

}  // namespace

void printLevels(std::ostream& out, const std::vector<CampaignLevel>& levels) {
    for (const auto& row : levels) {
        const auto& o = row.outcome;
        out << "level " << row.level << ": stars " << o.stars << "  gold " << o.money << "/"
            << o.goal << "  served " << o.served << "  lost " << o.lost << "  clock "
            << percent(o.clockUsed) << "%" << (o.clockRanOut ? " (ran out)" : "") << "  tries "
            << row.attempts << "  upgrades " << row.upgradeSteps << "  saved gold "
            << row.goldAfter << "  diamonds " << row.diamondsAfter << "  seconds "
            << static_cast<int>(o.seconds) << (row.boughtGrill ? "  GRILL BOUGHT" : "") << "  bought " << joined(row.bought) << '\n';
    }
}

void writeReport(std::ostream& out, const std::vector<CampaignLevel>& skilled,
                 const std::vector<CampaignLevel>& slow) {
    out << "# Level balance\n\n"
           "Made by `build/tools/fk_bot report docs/balance.md` (`bash scripts/balance.sh`). Two free\n"
           "players start from a new save and play the hummus levels in order through the menus,\n"
           "buying upgrades with what they earn (tools/bot/Campaign.cpp says what they buy first).\n"
           "The skilled player waits 0.35 s before each action; the slow one waits about 1.5 s before each action,\n"
           "now and then takes the wrong spoon and picks up cash late. A level without a star is\n"
           "played again up to twice; \"margin\" is the gold picked up over the one-star mark, in\n"
           "percent of the goal (negative: short of it).\n\n"
           "| level | skilled stars | skilled clock | slow stars | slow margin | slow clock | slow lost | slow tries | upgrades (skilled / slow) | skilled gold after |\n"
           "|---|---|---|---|---|---|---|---|---|---|\n";
    int maxLevel = 0;
    for (const auto& r : skilled) maxLevel = std::max(maxLevel, r.level);
    for (const auto& r : slow) maxLevel = std::max(maxLevel, r.level);
    for (int level = 1; level <= maxLevel; ++level) {
        const CampaignLevel* a = levelOf(skilled, level);
        const CampaignLevel* b = levelOf(slow, level);
        out << "| " << level << " | ";
        if (a) out << a->outcome.stars << " | " << percent(a->outcome.clockUsed) << "% | ";
        else out << "- | - | ";
        if (b) {
            const auto& o = b->outcome;
            const double margin = o.goal > 0 ? (o.money - 0.7 * o.goal) / o.goal : 0.0;
            out << o.stars << " | " << percent(margin) << "% | " << percent(o.clockUsed) << "%"
                << (o.clockRanOut ? " (out)" : "") << " | " << o.lost << " | " << b->attempts << " | ";
        } else {
            out << "- | - | - | - | - | ";
        }
        out << (a ? std::to_string(a->upgradeSteps) : "-") << " / "
            << (b ? std::to_string(b->upgradeSteps) : "-") << " | "
            << (a ? std::to_string(a->goldAfter) : "-") << " |\n";
    }
    out << '\n';
    for (const auto* run : {&skilled, &slow}) {
        const char* who = run == &skilled ? "skilled" : "slow";
        auto grill = std::find_if(run->begin(), run->end(), [](const auto& r) { return r.boughtGrill; });
        if (grill != run->end())
            out << "The " << who << " player bought the grill restaurant (30000 gold, 15 diamonds) after level "
                << grill->level << ".\n";
        else
            out << "The " << who << " player could not buy the grill restaurant by the last level.\n";
    }
    out << "\nUpgrades bought by the skilled player, after each level:\n\n";
    for (const auto& r : skilled)
        if (!r.bought.empty()) out << "- after level " << r.level << ": " << joined(r.bought) << '\n';
}

bool allThreeStars(const std::vector<CampaignLevel>& levels, int count) {
    if (static_cast<int>(levels.size()) < count) return false;
    for (const auto& r : levels)
        if (r.outcome.stars < 3) return false;
    return true;
}

}  // namespace bot
