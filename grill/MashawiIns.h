#pragma once
// The plate dispenser ("Plates"): each press puts an empty plate on the first free plate place
// ("Plate (1)" is the level's first); a place is free again in the physics step after its
// plate has been served or thrown away. "PlateLevel" opens up to four plate places.
#include <array>
#include <string>

#include "core/PlaceSlots.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "grill/MashawiPlateAva.h"
#include "grill/MashawiPlateAva2.h"
#include "grill/MashawiPlateAva3.h"
#include "grill/MashawiPlateAva4.h"

class MashawiIns : public engine::Behaviour<MashawiIns> {
public:
    static constexpr std::string_view kTypeName = "MashawiIns";
    static constexpr std::string_view kDispenserName = "Plates";

    inline static int number = 0;
    engine::ObjectRef Ing;
    bool unlocked = false;
    std::string OriginalSprite;
    engine::ObjectRef SpoonMover1, SpoonMover2, SpoonMover3, SpoonMover4;
    engine::Vec2 Place1Pos{}, Place2Pos{}, Place3Pos{}, Place4Pos{};
    std::string PlaceHolderObject1 = "empty", PlaceHolderObject2 = "empty",
                PlaceHolderObject3 = "empty", PlaceHolderObject4 = "empty";
    engine::Ref<MashawiPlateAva> firstPlace;
    engine::Ref<MashawiPlateAva2> secondPlace;
    engine::Ref<MashawiPlateAva3> thirdPlace;
    engine::Ref<MashawiPlateAva4> forthPlace;
    engine::Ref<engine::AudioSource> InstanAudio;

    void onCreate() override;
    void onPointerDown() override;
    void fixedUpdate() override;
    void describe(engine::FieldVisitor& v) override;

    // The name of the level's n-th plate ("Plate (1)" is the first one made).
    static std::string plateName(int n) { return "Plate (" + std::to_string(n) + ")"; }

private:
    std::array<core::PlaceSlot, 4> slots();
};
