#pragma once
// An ingredient bowl. Pressing an unlocked bowl takes a spoonful (a copy of `Spoon`, which
// carries the ingredient's tag); releasing it over the product it touched last tops that
// product. `toDestroy` stays up until the next spoon is taken, so the product applies the
// topping in its next update whatever the order of updates.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Sprite.h"

class hummusBowl : public engine::Behaviour<hummusBowl> {
public:
    static constexpr std::string_view kTypeName = "hummusBowl";

    engine::Vec2 mousePosition{};
    engine::ObjectRef Spoon;
    engine::ObjectRef SpoonMover;
    static inline std::string objectName;
    static inline bool toDestroy = false;
    engine::Ref<engine::AudioSource> SpoonMoveAudio;
    engine::Ref<engine::AudioSource> SpoonDropAudio;
    bool unlocked = false;
    bool isSides = false;
    std::string OriginalSprite;
    std::string locked;
    std::string noSpoon;
    std::string withSpoon;

    void onCreate() override;
    void update() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void describe(engine::FieldVisitor& v) override;

    // The "HummusRestLevelLastUnlocked" from which the bowl of that name can be used; -1 for a
    // name the kitchen does not know.
    static int unlockLevel(std::string_view bowlName);

private:
    void show(const std::string& sprite);
};
