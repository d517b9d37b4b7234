/*
 * Declares a component that holds two sprite names and a reference to the fryer it watches;
 * onCreate looks up the renderer that update later writes to.
 */
#pragma once
// The fryer's picture: full of oil and falafel while it fries, empty otherwise.
#include <string>

#include "engine/Component.h"
#include "engine/Sprite.h"
#include "hummus/FalafelProcessor.h"

class FalafelSpriteChanger : public engine::Behaviour<FalafelSpriteChanger> {
public:
    static constexpr std::string_view kTypeName = "FalafelSpriteChanger";

    std::string emptyBowl;
    std::string cookingBowl;
    engine::Ref<FalafelProcessor> CookingChecker;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("emptyBowl", emptyBowl);
        v.field("cookingBowl", cookingBowl);
        v.field("CookingChecker", CookingChecker);
    }

private:
    // Looked up on the object itself, which is why describe does not list it.
    engine::Ref<engine::SpriteRenderer> rend_;
};
