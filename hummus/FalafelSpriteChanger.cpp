/*
 * Picks the bowl's picture every frame from the fryer's isCooking flag. A fryer that is not set
 * counts as idle, so the empty bowl shows.
 */
#include "hummus/FalafelSpriteChanger.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/Sprite.h"

void FalafelSpriteChanger::onCreate() { rend_ = object().getComponent<engine::SpriteRenderer>(); }

void FalafelSpriteChanger::update() {
    engine::SpriteRenderer* r = rend_.get();
    if (!r) return;
    const FalafelProcessor* fryer = CookingChecker.get();
    const std::string& wanted = fryer && fryer->isCooking ? cookingBowl : emptyBowl;
    if (r->sprite != wanted) r->sprite = wanted;
}
