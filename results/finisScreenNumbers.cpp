/*
 * Clears the level's three money sums on creation and hides the level-up panel on request.
 */
#include "results/finisScreenNumbers.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"

void finisScreenNumbers::onCreate() {
    // Writes through references into core::LevelCounters, so every reader of those counters sees
    // the reset.
    todayTotalIncome = 0;
    todayTips = 0;
    todayIncome = 0;
}

void finisScreenNumbers::CloseLvlUpScreen() {
    if (engine::SceneObject* panel = object().child(kLevelUpPanelChild)) {
        panel->setActive(false);
        return;
    }
    engine::logLine("finisScreenNumbers.CloseLvlUpScreen: " + object().name +
                    " has no level-up panel as its second child");
}
