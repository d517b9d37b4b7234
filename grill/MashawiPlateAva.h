#pragma once
// Plate place 1: open unless the scene locks it. A locked place shows its locked picture and is
// never free.
#include "core/PlaceComponent.h"

class MashawiPlateAva : public core::PlaceComponent<MashawiPlateAva> {
public:
    static constexpr std::string_view kTypeName = "MashawiPlateAva";
};
