#pragma once
#include "core/PlaceComponent.h"

class placeAvailability2 : public core::PlaceComponent<placeAvailability2> {
public:
    static constexpr std::string_view kTypeName = "placeAvailability2";
};
