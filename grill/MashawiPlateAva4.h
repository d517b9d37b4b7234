#pragma once
// Plate place 4: opens on creation once "PlateLevel" is above 2. A locked place shows its
// locked picture and is never free.
#include "core/PlaceComponent.h"
#include "core/ProgressKeys.h"

class MashawiPlateAva4 : public core::PlaceComponent<MashawiPlateAva4> {
public:
    static constexpr std::string_view kTypeName = "MashawiPlateAva4";
    MashawiPlateAva4() {
        unlockKey = keys::PlateLevel.name;
        unlockFrom = 3;
    }
};
