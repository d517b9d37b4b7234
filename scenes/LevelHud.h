#pragma once
// The level's head-up display and end-of-level screens, shared by both restaurants: the goal bar
// with its stars, the goal banner, the experience bar and player level, the money and
// customers-to-come counters, the results screen, the level-up panel and the pause screen.
#include <string>

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class World;
}

namespace scenes {

// Where the HUD's pieces stand (world units): the counters along the front of the counter,
// between the customers (whose speech bubbles fill the top of the screen) and the kitchen; the
// banners (the goal at the start, "Level up!" when a player level is reached) on the strip of
// floor that both kitchens leave free between their stations; the pause button in the free
// top-right corner. A restaurant's layout may move any of them.
struct HudAnchors {
    engine::Vec2 goalBar{-11.5f, 2.25f};
    engine::Vec2 customers{-3.3f, 2.25f};
    engine::Vec2 experience{11.0f, 2.25f};
    engine::Vec2 goalBanner{0.0f, -4.95f};
    engine::Vec2 pauseButton{16.6f, 9.0f};
};

struct LevelHudConfig {
    // The goal bar's object; its name tells GoToLevels which menu scene to return to.
    std::string coinsName = "Coins";  // "MashawiCoins" at the grill
    // Whose customers the customers-to-come counter counts.
    std::string restaurant = "Falafel";  // "Mashawi" at the grill
    float moneyGoal = 100.0f;
    HudAnchors anchors;
    int level = 0;  // named on the results screen (0: not named)
};

// What the level driver needs: its FinishScreen and its upgradedScreen.
struct LevelHud {
    engine::ObjectRef finishScreen;
    engine::ObjectRef levelUpPanel;
};

LevelHud buildLevelHud(engine::World& world, const LevelHudConfig& config);

}  // namespace scenes
