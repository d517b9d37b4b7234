#pragma once
// Place component of the second places and seat 2.
#include "core/PlaceComponent.h"

class placeAvailability2 : public core::PlaceComponent<placeAvailability2> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability2";
};
