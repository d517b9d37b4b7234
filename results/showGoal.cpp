#include "results/showGoal.h"

#include "results/NumberLabel.h"
#include "results/ResultsGoalBar.h"

void showGoal::onCreate() { Numbers = ownLabel(*this); }

void showGoal::update() {
    // Whole coins, rounded up: what must be picked up, by the bar's own test.
    const float coins = static_cast<float>(ResultsGoalBar::coinsShort(0.0f, MoneyCollected::LevelGoal, 0));
    showNumber(Numbers.get(), LevelGoal, coins, fresh_);
}
