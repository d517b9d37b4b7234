/*
 * Recomputes the first-star goal each frame, so a goal set after creation still reaches the label.
 */
#include "results/showGoal.h"

#include "results/NumberLabel.h"

void showGoal::onCreate() { Numbers = ownLabel(*this); }

void showGoal::update() {
    showNumber(Numbers.get(), LevelGoal, MoneyCollected::LevelGoal * kFirstStarShare, fresh_);
}
