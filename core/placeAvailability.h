#pragma once
// Place component of the first places, seat 1 and the tea-pot places.
#include "core/PlaceComponent.h"

class placeAvailability : public core::PlaceComponent<placeAvailability> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability";
};
