#pragma once
// The level's pause menu, level-up notice and goal picture, in the chosen language.
#include <array>

#include "text/LocalizedImage.h"

class TranslateImages : public text::LocalizedImage<TranslateImages> {
public:
    static constexpr std::string_view kTypeName = "TranslateImages";
    static constexpr std::array<text::TranslatedImage, 6> kTable{{
        {"Panel", "GUI/PauseMenu", "GUI/EnPauseMenu"},
        {"Resume", "GUI/MenuResume", "GUI/EnMenuResume"},
        {"Retry", "GUI/MenuRetry", "GUI/EnMenuRetry"},
        {"BackToWorld", "GUI/WorldMap", "GUI/EnWorldMap"},
        {"LvlUpgraded", "GUI/LvlUp", "GUI/EnLvlUp"},
        {"Image (1)", "GUI/GoalA", "GUI/EnGoalA"},
    }};
};
