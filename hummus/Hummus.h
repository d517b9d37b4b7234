#pragma once
#include "engine/Component.h"

// An empty marker on the kitchen's hummus bowl; nothing depends on it.
class Hummus : public engine::Behaviour<Hummus> {
public:
    static constexpr std::string_view kTypeName = "Hummus";
};
