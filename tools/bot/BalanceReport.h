#pragma once
// The balance report: per level of each restaurant, what each kind of free player got.
#include <iosfwd>
#include <span>
#include <string>
#include <vector>

#include "tools/bot/Campaign.h"

namespace bot {

// One line a level, for a terminal (and for the design tuners, which read these lines).
void printLevels(std::ostream& out, const std::vector<CampaignLevel>& levels);
// A player of the report and its run.
struct ReportPlayer {
    std::string name;
    const CampaignRun* run;
};
// docs/balance.md: the players' runs side by side, restaurant by restaurant, with the figures a
// designer tunes by: margins by band of ten levels, every level, gold, diamonds and videos.
void writeReport(std::ostream& out, std::span<const ReportPlayer> players);
// The same players' hummus runs without buying a single upgrade: what the upgrades are worth.
void writeBareTable(std::ostream& out, const CampaignRun& skilled, const CampaignRun& slow);
// Every one of `count` levels was played and won with three stars.
bool allThreeStars(const std::vector<CampaignLevel>& levels, int count);
// Every level with a tutorial was won with at least two stars at the first try, its hints
// followed to the tutorial's end before the level's, and none of them in the way of a press;
// says on `out` which was not.
bool tutorialLevelsWon(std::ostream& out, const std::vector<CampaignLevel>& levels);

}  // namespace bot
