#pragma once
// The level's head-up display and end-of-level screens, shared by both restaurants: the goal bar
// with its stars, the goal banner, the experience bar and player level, the money and
// customers-to-come counters, the results screen, the level-up panel and the pause screen.
#include <string>

#include "engine/Handle.h"

namespace engine {
class World;
}

namespace scenes {

struct LevelHudConfig {
    // The goal bar's object; its name tells GoToLevels which menu scene to return to.
    std::string coinsName = "Coins";  // "MashawiCoins" at the grill
    // Whose customers the customers-to-come counter counts.
    std::string restaurant = "Falafel";  // "Mashawi" at the grill
    float moneyGoal = 100.0f;
};

// What the level driver needs: its FinishScreen and its upgradedScreen.
struct LevelHud {
    engine::ObjectRef finishScreen;
    engine::ObjectRef levelUpPanel;
};

LevelHud buildLevelHud(engine::World& world, const LevelHudConfig& config);

}  // namespace scenes
