/*
 * Sets the title picture from the score every frame, held within the list: with four titles a
 * score of 5 gives index 3.
 */
#include "results/ResultsTitle.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "results/MoneyCollected.h"

void ResultsTitle::update() {
    // With no titles the upper bound below would be -1, under the lower bound, which std::clamp
    // does not allow.
    if (titles.empty()) return;
    const int stars = std::clamp(MoneyCollected::score, 0, static_cast<int>(titles.size()) - 1);
    if (auto* image = object().getComponent<engine::Image>()) image->sprite = titles[stars];
}
