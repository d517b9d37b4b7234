/*
 * Shows the picture for the current product number; numbers outside the picture list change
 * nothing.
 */
#include "hummus/ProductIDs.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

void ProductIDs::update() {
    if (ProductID < 0 || ProductID >= static_cast<int>(Products1.size())) return;
    engine::SpriteRenderer* r = rend.get();
    if (r && r->sprite != Products1[ProductID]) r->sprite = Products1[ProductID];
}
