#pragma once
// An ingredient bowl. Its behaviour comes with the kitchen work; for now it holds its
// class-wide values.
#include <string>

#include "engine/Component.h"

class hummusBowl : public engine::Behaviour<hummusBowl> {
public:
    static constexpr std::string_view kTypeName = "hummusBowl";

    // Copy of detectCollHummusRest::objectName. Overwritten every frame.
    inline static std::string objectName;
    // A spoonful has been dropped onto the target product; stays set until the next spoon is
    // picked up. Cleared by every bowl on creation.
    inline static bool toDestroy = false;
};
