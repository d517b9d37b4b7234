#pragma once
// From which level ("HummusRestLevelLastUnlocked") the kitchen offers each menu component: the
// bowls' and bread piles' unlock levels. Regular bread, hummus, falafel and tea are there from the
// start. Level designs use it so that a customer orders only what the kitchen can make.
#include <array>

#include "hummus/MenuPrices.h"

namespace kitchen {

inline constexpr int kHamamBreadFrom = 4;   // "AllBreadHamam", "Hamam1Place"
inline constexpr int kFoolFrom = 4;         // "FoolBowl"
inline constexpr int kRegularSaladFrom = 8; // "RegularSalad"
inline constexpr int kTahiniSaladFrom = 11; // "TahiniSalad"
inline constexpr int kHotSauceFrom = 12;    // "HotSauce"
inline constexpr int kContainersFrom = 18;  // "HummusContainer"
inline constexpr int kSidesFrom = 20;       // "ChickPea", "Mint", "Sour"

// By menu::ComponentId.
inline constexpr std::array<int, menu::kComponentCount> kComponentFrom{{
    1, 1, 1, 1, kHamamBreadFrom, kFoolFrom, kRegularSaladFrom, kTahiniSaladFrom, kHotSauceFrom,
    kContainersFrom, kSidesFrom, kSidesFrom, kSidesFrom,
}};

// The first level at which every component of product `order` is offered; 0 for a number that
// is no product.
constexpr int firstLevelOffering(int order) {
    if (order < 0 || order >= menu::kProductCount) return 0;
    int level = 1;
    for (int c = 0; c < menu::kComponentCount; ++c)
        if (menu::kRecipes[order] & menu::bit(static_cast<menu::ComponentId>(c)) &&
            kComponentFrom[c] > level)
            level = kComponentFrom[c];
    return level;
}

}  // namespace kitchen
