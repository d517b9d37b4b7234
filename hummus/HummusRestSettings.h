#pragma once
#include "engine/Component.h"

// Sets a class-wide number on creation that no other component reads.
class HummusRestSettings : public engine::Behaviour<HummusRestSettings> {
public:
    static constexpr std::string_view kTypeName = "HummusRestSettings";
    static inline int FalafelPriceLevel = 0;
    void onCreate() override { FalafelPriceLevel = 3; }
};
