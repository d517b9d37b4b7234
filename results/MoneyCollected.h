#pragma once
// The level's goal bar and stars. Its behaviour comes with the scoring work; for now it holds
// the class-wide values other components already read, and the scene's money goal.
#include "engine/Component.h"

class MoneyCollected : public engine::Behaviour<MoneyCollected> {
public:
    static constexpr std::string_view kTypeName = "MoneyCollected";

    float LevelMoneyNeeded = 0.0f;  // scene configuration: the money of a full bar

    // Gold picked up from cash piles in this level. Reset to 0 when the level starts.
    inline static float Money = 0.0f;
    // Copy of the level's goal. Set when the level starts.
    inline static float LevelGoal = 0.0f;
    // Stars won so far, 0 to 3. Reset to 0 when the level starts.
    inline static int score = 0;

    void describe(engine::FieldVisitor& v) override { v.field("LevelMoneyNeeded", LevelMoneyNeeded); }
};
