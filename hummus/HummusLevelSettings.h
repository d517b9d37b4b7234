#pragma once
#include "engine/Component.h"

// Sets a class-wide number on creation that no other component reads.
class HummusLevelSettings : public engine::Behaviour<HummusLevelSettings> {
public:
    static constexpr std::string_view kTypeName = "HummusLevelSettings";
    static inline int RegSandwichLevel = 0;
    void onCreate() override { RegSandwichLevel = 3; }
};
