/*
 * Answers questions about plates by searching kPlates both ways, from code to contents and from
 * contents to code; withItem joins the two to add an item.
 */
#include "grill/GrillProducts.h"

namespace grill {

const PlateProduct* plateProduct(int code) {
    for (const PlateProduct& p : kPlates)
        if (p.code == code) return &p;
    return nullptr;
}

std::optional<Contents> plateContents(int code) {
    if (code == kEmptyPlate) return Contents{0};
    if (const PlateProduct* p = plateProduct(code)) return p->contents;
    return std::nullopt;
}

std::optional<int> plateCode(Contents contents) {
    for (const PlateProduct& p : kPlates)
        if (p.contents == contents) return p.code;
    return std::nullopt;
}

std::optional<int> withItem(int code, int kind) {
    // Tested before itemBit, which shifts by kind - 1: a kind of 0 would shift by a negative
    // count.
    if (kind < 1 || kind > kItemKinds) return std::nullopt;
    const std::optional<Contents> held = plateContents(code);
    if (!held) return std::nullopt;
    const Contents added = itemBit(kind);
    if (*held & added) return std::nullopt;
    if (isMeat(kind) && (*held & kMeats)) return std::nullopt;
    // Code 11 (Kabab, Onions) holds bits 1 + 8; Tomatoes adds 32, and 41 is the contents of code
    // 111.
    return plateCode(*held | added);
}

std::optional<int> bubblePicture(int code) {
    if (code == kEmptyPlate) return 0;
    if (code == kCola) return kColaBubble;
    if (const PlateProduct* p = plateProduct(code)) return p->bubble;
    return std::nullopt;
}

std::optional<int> plateLook(int code) {
    if (const PlateProduct* p = plateProduct(code)) return p->plateLook;
    return std::nullopt;
}

bool isGrillProduct(int code) { return code == kCola || plateProduct(code) != nullptr; }

}  // namespace grill
