#pragma once
// Place component of the third places and seat 3.
#include "core/PlaceComponent.h"

class placeAvailability3 : public core::PlaceComponent<placeAvailability3> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability3";
};
