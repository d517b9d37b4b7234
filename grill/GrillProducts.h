#pragma once
// The grill's products. A plate carries at most one meat (Kabab, Koftah, Sheesh) and any of the
// three vegetables (Onions, Peppers, Tomatoes), at least one item; its content code is a fixed
// product number (not built from digits: Kabab, Onions and Tomatoes is 111). The cola cup is
// product 10, the empty plate 0. Each product has a speech-bubble picture index, and each plate
// code a plate look index.
#include <array>
#include <cstdint>
#include <optional>

namespace grill {

// Item kinds (`ingType`); a kind is also the code of that item alone on a plate.
enum Item : int { Kabab = 1, Koftah, Sheesh, Onions, Peppers, Tomatoes };
inline constexpr int kItemKinds = 6;
inline constexpr int kEmptyPlate = 0;
inline constexpr int kCola = 10;
inline constexpr int kColaBubble = 32;
inline constexpr int kBubblePictures = 33;  // 0 (empty plate), 31 plates, cola
inline constexpr int kPlateLooks = 31;

using Contents = uint8_t;  // one bit per item kind
constexpr Contents itemBit(int kind) { return static_cast<Contents>(1u << (kind - 1)); }
inline constexpr Contents kMeats = itemBit(Kabab) | itemBit(Koftah) | itemBit(Sheesh);
constexpr bool isMeat(int kind) { return kind >= Kabab && kind <= Sheesh; }

struct PlateProduct {
    int code;
    Contents contents;
    int bubble;     // picture index in the speech bubble's pictures
    int plateLook;  // sprite index in the plate's looks
};

inline constexpr std::array<PlateProduct, kPlateLooks> kPlates{{
    {1, itemBit(Kabab), 1, 0},
    {2, itemBit(Koftah), 2, 8},
    {3, itemBit(Sheesh), 3, 16},
    {4, itemBit(Onions), 4, 24},
    {5, itemBit(Peppers), 5, 28},
    {6, itemBit(Tomatoes), 6, 30},
    {11, itemBit(Kabab) | itemBit(Onions), 7, 1},
    {12, itemBit(Kabab) | itemBit(Peppers), 8, 2},
    {13, itemBit(Kabab) | itemBit(Tomatoes), 9, 3},
    {21, itemBit(Koftah) | itemBit(Onions), 10, 9},
    {22, itemBit(Koftah) | itemBit(Peppers), 11, 10},
    {23, itemBit(Koftah) | itemBit(Tomatoes), 12, 11},
    {31, itemBit(Sheesh) | itemBit(Onions), 13, 17},
    {32, itemBit(Sheesh) | itemBit(Peppers), 14, 18},
    {33, itemBit(Sheesh) | itemBit(Tomatoes), 15, 19},
    {45, itemBit(Onions) | itemBit(Peppers), 16, 25},
    {46, itemBit(Onions) | itemBit(Tomatoes), 17, 26},
    {56, itemBit(Peppers) | itemBit(Tomatoes), 18, 29},
    {111, itemBit(Kabab) | itemBit(Onions) | itemBit(Tomatoes), 19, 4},
    {112, itemBit(Kabab) | itemBit(Onions) | itemBit(Peppers), 20, 5},
    {113, itemBit(Kabab) | itemBit(Onions) | itemBit(Peppers) | itemBit(Tomatoes), 21, 7},
    {141, itemBit(Kabab) | itemBit(Peppers) | itemBit(Tomatoes), 22, 6},
    {211, itemBit(Koftah) | itemBit(Onions) | itemBit(Tomatoes), 23, 12},
    {212, itemBit(Koftah) | itemBit(Onions) | itemBit(Peppers), 24, 13},
    {213, itemBit(Koftah) | itemBit(Onions) | itemBit(Peppers) | itemBit(Tomatoes), 25, 15},
    {241, itemBit(Koftah) | itemBit(Peppers) | itemBit(Tomatoes), 26, 14},
    {311, itemBit(Sheesh) | itemBit(Onions) | itemBit(Tomatoes), 27, 20},
    {312, itemBit(Sheesh) | itemBit(Onions) | itemBit(Peppers), 28, 21},
    {313, itemBit(Sheesh) | itemBit(Onions) | itemBit(Peppers) | itemBit(Tomatoes), 29, 23},
    {341, itemBit(Sheesh) | itemBit(Peppers) | itemBit(Tomatoes), 30, 22},
    {456, itemBit(Onions) | itemBit(Peppers) | itemBit(Tomatoes), 31, 27},
}};

// The highest product number (the plate of the three vegetables): no grill product lies above.
inline constexpr int kHighestProduct = 456;
static_assert([] {
    for (const PlateProduct& p : kPlates)
        if (p.code > kHighestProduct) return false;
    return kCola <= kHighestProduct;
}());

// The plate of that code; nullptr for the empty plate, the cola and any other number.
const PlateProduct* plateProduct(int code);
// What a plate of that code holds: 0 for the empty plate; nullopt for no plate code.
std::optional<Contents> plateContents(int code);
// The code of a plate holding exactly these items; nullopt for none (two meats).
std::optional<int> plateCode(Contents contents);
// The plate's code once an item of `kind` is put on it; nullopt when the plate does not take
// it (an item of that kind or a second meat already there, the cola cup, no item kind).
std::optional<int> withItem(int code, int kind);
// The bubble picture index of a product number (0 for the empty plate, 32 for cola); nullopt
// for any other number, the marks included.
std::optional<int> bubblePicture(int code);
// The plate look index of a plate code; nullopt for the empty plate and any other number.
std::optional<int> plateLook(int code);
// True for a number a customer can order: a plate code of the table or the cola.
bool isGrillProduct(int code);

}  // namespace grill
