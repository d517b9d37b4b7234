#pragma once
#include "core/PlaceComponent.h"

class placeAvailability : public core::PlaceComponent<placeAvailability> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability";
};
