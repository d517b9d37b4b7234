#pragma once
// A free player's run: a new save, the hummus levels in order through the menus, between levels
// the upgrades a sensible player buys with what the levels paid; then, once the player has bought
// the grill restaurant with what it earned, the grill's levels in order through the grill menu,
// with the grill's upgrades. The bot never writes gold, diamonds or progress itself (save the
// marked way past a wall, which opens a level and nothing else); everything it owns it earned.
#include <string>
#include <vector>

#include "tools/bot/KitchenBot.h"

namespace bot {

struct CampaignLevel {
    int level = 0;
    LevelOutcome outcome;
    int goldBefore = 0;      // the saved gold before the level
    int goldAfter = 0;       // the saved gold after the level (and before shopping)
    int diamondsAfter = 0;
    int upgradeSteps = 0;    // upgrade levels of the restaurant owned when the level was played
    std::vector<std::string> bought;  // bought after the level
    int videos = 0;          // rewarded videos watched after the level
    int attempts = 1;
    bool boughtGrill = false;  // bought the grill restaurant after this level
    std::string tutorial;      // the level's tutorial ("": none)
    bool wall = false;         // lost every try; the run went on past it
};

struct CampaignRun {
    std::vector<CampaignLevel> hummus;
    std::vector<CampaignLevel> grill;
    // Extra plays of the last hummus level that the player needed to afford the grill.
    int grillReplays = 0;
    bool grillOpen = false;
};

struct CampaignOptions {
    Pace pace = Pace::Skilled;
    int firstLevel = 1;      // of the restaurant measured: hummus, or the grill with `grill`
    int lastLevel = 40;
    bool grill = false;      // after the hummus levels, buy the grill and play its levels
    bool buyUpgrades = true;
    bool videos = true;      // watches rewarded videos on the map (see Campaign.cpp)
    int retries = 2;         // a level without a star is played again (as a player would)
    uint32_t seed = 1;
    std::string dataDir;     // a fresh folder: the run starts from an empty save
    bool verbose = false;
    bool pastWalls = false;  // a level lost three times does not end the run (see Campaign.cpp)
    bool relaxed = false;    // plays with the "Relaxed" setting on
    bool english = false;    // picks English on the map (else closes the question: Arabic)
    std::string shotsDir;    // the first-time player's screenshot of every hint card ("": none)
};

// The last hummus level that carries a tutorial.
inline constexpr int kLastTutorialLevel = 18;

CampaignRun runCampaign(const CampaignOptions& options);

}  // namespace bot
