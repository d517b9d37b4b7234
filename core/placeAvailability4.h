#pragma once
// Place component of the seat 4.
#include "core/PlaceComponent.h"

class placeAvailability4 : public core::PlaceComponent<placeAvailability4> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability4";
};
