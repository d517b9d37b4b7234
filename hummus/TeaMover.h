#pragma once
// A plain tea cup. Its behaviour comes with the kitchen work; for now it holds its class-wide
// value.
#include "engine/Component.h"

class TeaMover : public engine::Behaviour<TeaMover> {
public:
    static constexpr std::string_view kTypeName = "TeaMover";

    // Brewing time copied from TeaStove::processTime2 when a cup is made.
    inline static int processTime = 0;
};
