/*
 * Clears the day's three money sums when the results canvas is created and closes the level-up
 * panel. The fields are references into core::LevelCounters, so the reset writes the shared
 * counters themselves, and displays such as finishIncome read the same values.
 */
#include "results/finisScreenNumbers.h"

#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"

// The results screen's totals, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{finisScreenNumbers::kTypeName,
                                              {{"todayIncome", &finisScreenNumbers::todayIncome},
                                               {"todayTips", &finisScreenNumbers::todayTips},
                                               {"todayTotalIncome", &finisScreenNumbers::todayTotalIncome},
                                               {"HappyCustomer", &finisScreenNumbers::HappyCustomer},
                                               {"SadCustomers", &finisScreenNumbers::SadCustomers}}};

// The customer counts are left alone here, as the level driver overwrites them.
void finisScreenNumbers::onCreate() {
    todayTotalIncome = 0;
    todayTips = 0;
    todayIncome = 0;
}

void finisScreenNumbers::CloseLvlUpScreen() {
    if (engine::SceneObject* panel = object().child(kLevelUpPanelChild)) {
        panel->setActive(false);
        return;
    }
    // With no panel to hide, the click is logged with the object's name and changes nothing.
    engine::logLine("finisScreenNumbers.CloseLvlUpScreen: " + object().name +
                    " has no level-up panel as its second child");
}
