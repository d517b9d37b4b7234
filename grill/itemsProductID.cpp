/*
 * Turns the customer's product number into a bubble picture each frame, writing the sprite only
 * when it differs.
 */
#include "grill/itemsProductID.h"

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "grill/GrillProducts.h"

void itemsProductID::onCreate() {
    rend = object().getComponent<engine::SpriteRenderer>();
    FK_WIRED(Products1.size() == static_cast<size_t>(grill::kBubblePictures), "its bubble pictures");
}

void itemsProductID::update() {
    if (RestName != kGrillRestName) return;
    const std::optional<int> picture = grill::bubblePicture(ProductID);
    // The index is checked against the list's real size, so a list of 33 accepts 0 to 32.
    if (!picture || *picture >= static_cast<int>(Products1.size())) return;
    engine::SpriteRenderer* r = rend.get();
    if (r && r->sprite != Products1[*picture]) r->sprite = Products1[*picture];
}
