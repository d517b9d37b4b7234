#pragma once
#include <string>

#include "core/LevelCounters.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ui.h"

// The level's goal bar: the gold picked up from cash piles fills it, and it awards a star at 70,
// 85 and 100 percent of the goal. The star count is the level's score, which the level driver
// records. Its object is named "Coins" in the hummus restaurant and "MashawiCoins" at the grill,
// which is how GoToLevels knows which menu to go back to.
class MoneyCollected : public engine::Behaviour<MoneyCollected> {
public:
    static constexpr std::string_view kTypeName = "MoneyCollected";
    // The shares of the goal that win star 1, 2 and 3.
    static constexpr float kStarShares[3] = {0.7f, 0.85f, 1.0f};

    // Class-wide, reset on creation: the level's goal, the gold picked up, the stars won.
    static inline float LevelGoal = 0.0f;
    static inline float Money = 0.0f;
    static inline int& score = core::LevelCounters::score;

    float olderMoney = 0.0f;
    engine::Ref<engine::AudioSource> totalMoneyCollected;
    engine::Ref<engine::AudioSource> button2sound;
    float LevelMoneyNeeded = 0.0f;
    engine::Ref<engine::Image> moneyBar;
    std::string Star1, Star2, Star3;
    engine::ObjectRef Star1Object, Star2Object, Star3Object;
    bool star1Call = false, star2Call = false, star3Call = false;
    int count = 0;

    void onCreate() override;
    void update() override;
    void GetAStar();
    // Button handler: back to this restaurant's menu scene.
    void GoToLevels();

    void describe(engine::FieldVisitor& v) override;

private:
    float barFill() const;
    void awardStars(float fill);
};
