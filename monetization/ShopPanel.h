#pragma once
// What the two shop components share: a shop panel (the object's first child) shown with the
// three other objects hidden, or hidden with them shown again.
#include "engine/Audio.h"
#include "engine/Handle.h"
#include "engine/SceneObject.h"

namespace monetization {

struct ShopPanelParts {
    engine::SceneObject& owner;
    const engine::ObjectRef* others[3];
};

// Shows (or hides) the owner's first child and hides (or shows) the others, then plays `sound`.
void setShopPanelOpen(const ShopPanelParts& parts, bool open, engine::AudioSource* sound);
void deactivate(const engine::ObjectRef& ref);

}  // namespace monetization
