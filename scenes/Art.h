#pragma once
// The customer looks a level design may name. The pictures of each restaurant's level scenes are
// its layout's (scenes/levels/layouts/); docs/assets.md lists the pictures the art build makes.
#include <array>
#include <string_view>

namespace art {

// Customer looks: the happy picture is the look's own name, the okay one the name followed by
// "1", the sad one followed by "2" (the customer loads them itself).
inline constexpr std::array<std::string_view, 19> kCustomerLooks{
    "m1H", "m2H", "m3H", "m4H", "m5H", "m6H", "m7H", "m8H", "m10H", "m11H", "m12H",
    "w1H", "w2H", "w3H", "w4H", "w5H", "w6H", "w7H", "w8H"};

}  // namespace art
