#pragma once
#include "core/LevelCounters.h"
#include "engine/Component.h"
#include "engine/Ui.h"

// Watches the player's experience ("XPPoints") and raises the player level ("UserLevel") when it
// reaches the threshold of the current level. The level-up's gift of gold and diamonds waits in
// moneyGift / diamondsGift until the level driver pays it at the end of the level.
class ExpCollected : public engine::Behaviour<ExpCollected> {
public:
    static constexpr std::string_view kTypeName = "ExpCollected";

    // One row of the player level table: the experience that completes a level and what reaching
    // the next one grants.
    struct LevelStep {
        float needs;
        int gold;
        int diamonds;
    };
    // Levels 1 to 29 have their own row; 30 and above share kTopStep.
    static constexpr int kLastTabledLevel = 29;
    static const LevelStep kTopStep;
    static const LevelStep& step(int level);  // level 1..29
    // A new player (level 0.0) counts as level 1 with this threshold, and gets no gift.
    static constexpr float kNewPlayerNeeds = 50.0f;

    // Class-wide. ExpLvl and maxToLevel are rewritten every frame; the rest reset on creation.
    static inline float ExpLvl = 0.0f;
    static inline float maxToLevel = 0.0f;
    static inline bool& LvlUpgraded = core::LevelCounters::LvlUpgraded;
    static inline int& moneyGift = core::LevelCounters::moneyGift;
    static inline int& diamondsGift = core::LevelCounters::diamondsGift;

    float Exp = 0.0f;
    engine::Ref<engine::Image> ExpBar;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    void levelUp(float newLevel, const LevelStep& gift);
};
