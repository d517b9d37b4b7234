#pragma once
// A bread pile. Its behaviour comes with the kitchen work; for now it holds its class-wide value.
#include "engine/Component.h"

class instantiateIng : public engine::Behaviour<instantiateIng> {
public:
    static constexpr std::string_view kTypeName = "instantiateIng";

    // Running number that names new products "Track1 (n)". Reset to 0 by every pile on creation.
    inline static int number = 0;
};
