#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"
#include "results/MoneyCollected.h"

// Goal banner: the gold needed to pass the level, that is for the first star, in whole coins.
// Refreshed every frame.
class showGoal : public engine::Behaviour<showGoal> {
public:
    static constexpr std::string_view kTypeName = "showGoal";

    float LevelGoal = 0.0f;
    engine::Ref<engine::Text> Numbers;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("LevelGoal", LevelGoal);
        v.field("Numbers", Numbers);
    }

private:
    bool fresh_ = true;
};
