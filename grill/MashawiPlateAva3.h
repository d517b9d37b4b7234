#pragma once
// Plate place 3: opens on creation once "PlateLevel" is above 1. A locked place shows its
// locked picture and is never free.
#include "core/PlaceComponent.h"
#include "core/ProgressKeys.h"

class MashawiPlateAva3 : public core::PlaceComponent<MashawiPlateAva3> {
public:
    static constexpr std::string_view kTypeName = "MashawiPlateAva3";
    MashawiPlateAva3() {
        unlockKey = keys::PlateLevel.name;
        unlockFrom = 2;
    }
};
