#pragma once
// A stick dispenser ("Kebab", "Koftah", "Sheesh"): each press puts one raw skewer on the first
// free meat place ("M1" to "M4"), tilted by its place, with steam and a sound. The three stick
// dispensers share one counter for the skewers' names ("Track1 (3)"). The cooking time follows
// "MangalMLevel"; the dispenser opens with "MashawiRestLevelLastUnlocked" (grill/GrillOffers.h).
#include <array>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "grill/GrillDispenser.h"
#include "grill/MangalAva1.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"
#include "grill/MangalAva4.h"

class MashawiInsStick : public engine::Behaviour<MashawiInsStick> {
public:
    static constexpr std::string_view kTypeName = "MashawiInsStick";

    inline static int number = 0;
    engine::ObjectRef Ing;
    bool unlocked = false;
    std::string OriginalSprite;
    engine::ObjectRef SpoonMover1, SpoonMover2, SpoonMover3, SpoonMover4;
    engine::Vec2 Place1Pos{}, Place2Pos{}, Place3Pos{}, Place4Pos{};
    std::string PlaceHolderObject1 = "empty", PlaceHolderObject2 = "empty",
                PlaceHolderObject3 = "empty", PlaceHolderObject4 = "empty";
    engine::Ref<MangalAva1> firstPlace;
    engine::Ref<MangalAva2> secondPlace;
    engine::Ref<MangalAva3> thirdPlace;
    engine::Ref<MangalAva4> forthPlace;
    engine::Ref<engine::AudioSource> DoneAudio, InstanAudio;
    float OriginalcookingTime = 0.0f;
    float cookingTime1 = 0.0f, cookingTime2 = 0.0f, cookingTime3 = 0.0f, cookingTime4 = 0.0f;
    bool particle1Start = false, particle2Start = false, particle3Start = false, particle4Start = false;
    engine::ObjectRef Steam1, Steam2, Steam3, Steam4;

    // A skewer lies this far from its place's middle, and is tilted by its place.
    static constexpr engine::Vec2 kItemOffset{-0.4f, -1.0f};
    static constexpr std::array<float, 4> kTilt{-25.0f, -18.0f, -10.0f, 0.0f};

    void onCreate() override;
    void onPointerDown() override;
    void fixedUpdate() override;
    void describe(engine::FieldVisitor& v) override;

    // The name of the level's n-th skewer ("Track1 (1)" is the first one made).
    static std::string itemName(int n) { return "Track1 (" + std::to_string(n) + ")"; }

private:
    std::array<grill::DispenserPlace, 4> places();
};
