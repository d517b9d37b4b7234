#pragma once
// A falafel portion from the fryer. Its behaviour comes with the kitchen work; for now it holds
// its class-wide values.
#include <string>

#include "engine/Component.h"

class FalafelMover : public engine::Behaviour<FalafelMover> {
public:
    static constexpr std::string_view kTypeName = "FalafelMover";

    // Copy of detectCollHummusRest::objectName. Overwritten every frame.
    inline static std::string objectName;
    // Scratch: product number of the target product during a drop.
    inline static int ProductIDNumber = 0;
    // A portion has been dropped onto the target product; stays set until the next portion is
    // picked up or made. Cleared by every portion on creation.
    inline static bool toDestroy = false;
};
