/*
 * Deactivates the banner's object when the delayed call set at creation fires.
 */
#include "results/GoalGUI.h"

#include "engine/SceneObject.h"

void GoalGUI::removeGoalGUI() { object().setActive(false); }
