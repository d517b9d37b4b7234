#pragma once
// A vegetable dispenser ("OnionsPlate", "PeppersPlate", "TomatoPlate"): each press puts one raw
// vegetable on the first free vegetable place ("V1" to "V3"), with steam and a sound. The three
// share one counter for the names ("Veg2 (5)": the place, then the number). The cooking time
// follows "MangalVLevel"; the dispenser opens with "MashawiRestLevelLastUnlocked".
#include <array>
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "grill/GrillDispenser.h"
#include "grill/MangalAva1.h"
#include "grill/MangalAva2.h"
#include "grill/MangalAva3.h"

class MashawiInsVeg : public engine::Behaviour<MashawiInsVeg> {
public:
    static constexpr std::string_view kTypeName = "MashawiInsVeg";

    inline static int number = 0;
    engine::ObjectRef Ing;
    bool unlocked = false;
    std::string OriginalSprite;
    engine::ObjectRef SpoonMover1, SpoonMover2, SpoonMover3;
    engine::ObjectRef Steam1, Steam2, Steam3;
    engine::Vec2 Place1Pos{}, Place2Pos{}, Place3Pos{};
    std::string PlaceHolderObject1 = "empty", PlaceHolderObject2 = "empty", PlaceHolderObject3 = "empty";
    engine::Ref<MangalAva1> firstPlace;
    engine::Ref<MangalAva2> secondPlace;
    engine::Ref<MangalAva3> thirdPlace;
    engine::Ref<engine::AudioSource> InstanAudio, DoneAudio;
    float OriginalcookingTime = 0.0f;
    float cookingTime1 = 0.0f, cookingTime2 = 0.0f, cookingTime3 = 0.0f;
    bool particle1Start = false, particle2Start = false, particle3Start = false;

    void onCreate() override;
    void onPointerDown() override;
    void fixedUpdate() override;
    void describe(engine::FieldVisitor& v) override;

    // The name of the level's n-th vegetable, put on vegetable place `place` ("Veg1 (1)").
    static std::string itemName(int place, int n) {
        return "Veg" + std::to_string(place) + " (" + std::to_string(n) + ")";
    }

private:
    std::array<grill::DispenserPlace, 3> places();
};
