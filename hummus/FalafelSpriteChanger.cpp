/*
 * Shows the cooking or the empty bowl by polling the fryer's isCooking flag every update.
 */
#include "hummus/FalafelSpriteChanger.h"

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "engine/Sprite.h"

void FalafelSpriteChanger::onCreate() {
    rend_ = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(rend_.get(), "its picture");
    FK_WIRED(CookingChecker.get(), "the fryer it watches");
}

void FalafelSpriteChanger::update() {
    engine::SpriteRenderer* r = rend_.get();
    if (!r) return;
    const FalafelProcessor* fryer = CookingChecker.get();
    // A fryer that is not wired counts as idle, so the empty bowl is shown.
    const std::string& wanted = fryer && fryer->isCooking ? cookingBowl : emptyBowl;
    if (r->sprite != wanted) r->sprite = wanted;
}
