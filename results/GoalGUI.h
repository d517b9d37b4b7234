#pragma once
#include "engine/Component.h"

// The goal banner shown when a level starts: it hides itself after a few seconds of play (scaled
// time, so it stays while the game is paused).
class GoalGUI : public engine::Behaviour<GoalGUI> {
public:
    static constexpr std::string_view kTypeName = "GoalGUI";
    static constexpr float kShownSeconds = 3.0f;

    void onCreate() override { invoke(&GoalGUI::removeGoalGUI, kShownSeconds); }
    void removeGoalGUI();
};
