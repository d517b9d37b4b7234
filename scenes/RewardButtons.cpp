/*
 * Gives the object a button with two click handlers, the reward choice added ahead of
 * GetRewardedAds, then appends it to ads.buttons.
 */
#include "scenes/RewardButtons.h"

#include "engine/World.h"

namespace scenes {

engine::Button& rewardButton(engine::SceneObject& o, engine::Vec2 size, AdManager& ads,
                             void (AdManager::*selectReward)()) {
    auto* button = o.addComponent<engine::Button>(size);
    button->addClick(&ads, selectReward);
    button->addClick(&ads, &AdManager::GetRewardedAds);
    ads.buttons.emplace_back(button);
    return *button;
}

}  // namespace scenes
