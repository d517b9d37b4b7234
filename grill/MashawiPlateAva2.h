#pragma once
// Plate place 2: opens on creation once "PlateLevel" is above 0. A locked place shows its
// locked picture and is never free.
#include "core/PlaceComponent.h"
#include "core/ProgressKeys.h"

class MashawiPlateAva2 : public core::PlaceComponent<MashawiPlateAva2> {
public:
    static constexpr std::string_view kTypeName = "MashawiPlateAva2";
    MashawiPlateAva2() {
        unlockKey = keys::PlateLevel.name;
        unlockFrom = 1;
    }
};
