#pragma once
// From which grill level ("MashawiRestLevelLastUnlocked") each item's dispenser is open. Kabab,
// onions, plates and cola are there from the start. Level designs use it so that a customer
// orders only what the grill can make.
#include <array>
#include <string_view>

#include "grill/GrillProducts.h"

namespace grill {

inline constexpr int kKoftahFrom = 4;   // "Koftah", "PeppersPlate"
inline constexpr int kSheeshFrom = 18;  // "Sheesh", "TomatoPlate"

struct Dispenser {
    std::string_view name;  // the dispenser's scene object
    int kind;
    int from;               // "MashawiRestLevelLastUnlocked" from which it is open
};

inline constexpr std::array<Dispenser, kItemKinds> kDispensers{{
    {"Kebab", Kabab, 0},
    {"Koftah", Koftah, kKoftahFrom},
    {"Sheesh", Sheesh, kSheeshFrom},
    {"OnionsPlate", Onions, 0},
    {"PeppersPlate", Peppers, kKoftahFrom},
    {"TomatoPlate", Tomatoes, kSheeshFrom},
}};

// The level from which the dispenser of that name is open; -1 for a name the grill does not know.
constexpr int dispenserFrom(std::string_view name) {
    for (const Dispenser& d : kDispensers)
        if (d.name == name) return d.from;
    return -1;
}

// The first level at which the grill offers product `code` (every item on the plate, or the
// cola); 0 for a number that is no grill product.
constexpr int firstLevelOffering(int code) {
    if (code == kCola) return 1;
    const PlateProduct* plate = nullptr;
    for (const PlateProduct& p : kPlates)
        if (p.code == code) plate = &p;
    if (!plate) return 0;
    int level = 1;
    for (const Dispenser& d : kDispensers)
        if ((plate->contents & itemBit(d.kind)) && d.from > level) level = d.from;
    return level;
}

}  // namespace grill
