#pragma once
// The cola dispenser ("Pepsi"; the art shows a generic cola): each press pours a new cola cup
// at the same point, for the player to drag to a customer.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"

class PepsiIns : public engine::Behaviour<PepsiIns> {
public:
    static constexpr std::string_view kTypeName = "PepsiIns";
    static constexpr std::string_view kDispenserName = "Pepsi";
    static constexpr engine::Vec2 kCupPoint{-9.2f, -1.5f};

    engine::ObjectRef Spoon;        // the cola cup template
    engine::ObjectRef SpoonMover;   // the last cup made
    engine::Ref<engine::AudioSource> SpoonMoveAudio;
    std::string OriginalSprite;
    bool unlocked = false;

    void onCreate() override;
    void onPointerDown() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("Spoon", Spoon);
        v.field("SpoonMover", SpoonMover);
        v.field("SpoonMoveAudio", SpoonMoveAudio);
        v.field("OriginalSprite", OriginalSprite);
        v.field("unlocked", unlocked);
    }
};
