#pragma once
// A reward button: a click selects what the video pays and fetches it; the ad component lists
// the button, so that it cannot be pressed while a video is being fetched or shown.
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "monetization/AdManager.h"

namespace scenes {

engine::Button& rewardButton(engine::SceneObject& o, engine::Vec2 size, AdManager& ads,
                             void (AdManager::*selectReward)());

}  // namespace scenes
