#pragma once
// A free player's run through the hummus restaurant: a new save, the levels in order through the
// menus, and between levels the upgrades a sensible player buys with what the levels paid. The
// bot never writes gold, diamonds or progress itself; everything it owns it earned.
#include <string>
#include <vector>

#include "tools/bot/HummusKitchenBot.h"

namespace bot {

struct CampaignLevel {
    int level = 0;
    LevelOutcome outcome;
    int goldAfter = 0;       // the saved gold after the level (and before shopping)
    int diamondsAfter = 0;
    int upgradeSteps = 0;    // upgrade levels owned when the level was played
    std::vector<std::string> bought;  // bought after the level
    int attempts = 1;
    bool boughtGrill = false;
    bool wall = false;         // lost every try; the run went on past it  // bought the grill restaurant after this level
};

struct CampaignOptions {
    Pace pace = Pace::Skilled;
    int firstLevel = 1;
    int lastLevel = 40;
    bool buyUpgrades = true;
    int retries = 2;         // a level without a star is played again (as a player would)
    uint32_t seed = 1;
    std::string dataDir;     // a fresh folder: the run starts from an empty save
    bool verbose = false;
    bool pastWalls = false;  // a level lost three times does not end the run (see Campaign.cpp)
};

std::vector<CampaignLevel> runCampaign(const CampaignOptions& options);

}  // namespace bot
