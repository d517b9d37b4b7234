/*
 * Switches a shop panel and the objects it replaces in opposite directions, skipping those that
 * are missing.
 */
#include "monetization/ShopPanel.h"

#include "engine/World.h"

namespace monetization {

void setShopPanelOpen(const ShopPanelParts& parts, bool open, engine::AudioSource* sound) {
    if (engine::SceneObject* panel = parts.owner.child(0)) panel->setActive(open);
    for (const engine::ObjectRef* other : parts.others)
        if (engine::SceneObject* o = other->get()) o->setActive(!open);
    // The sound is optional; null switches the panel silently.
    if (sound) sound->play();
}

void deactivate(const engine::ObjectRef& ref) {
    if (engine::SceneObject* o = ref.get()) o->setActive(false);
}

}  // namespace monetization
