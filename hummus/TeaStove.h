#pragma once
// The tea stove. Its behaviour comes with the kitchen work; for now it holds its class-wide value.
#include "engine/Component.h"

class TeaStove : public engine::Behaviour<TeaStove> {
public:
    static constexpr std::string_view kTypeName = "TeaStove";

    // Current brewing time in seconds, for the cups. Overwritten every frame.
    inline static int processTime2 = 0;
};
