#pragma once
// The grill's unit prices: the plate, the cola and each item, with their upgrade keys and base
// prices. A plate costs the plate's price plus each item on it; the cola cup costs the cola's
// price; any other number (the empty plate's items, the marks) nothing.
#include <array>

#include "core/ProgressKeys.h"
#include "grill/GrillProducts.h"

namespace grill {

// In the order the prices are read.
enum PriceId { PlatePrice, ColaPrice, KababPrice, OnionsPrice, KoftahPrice, PeppersPrice,
               SheeshPrice, TomatoPrice, kPriceCount };

struct UnitPrice {
    keys::PriceUpgrade upgrade;
    int basePrice;
};

inline constexpr std::array<UnitPrice, kPriceCount> kUnitPrices{{
    {keys::PlatePriceLevel, 8},  {keys::ColaPriceLevel, 8},    {keys::KababPriceLevel, 10},
    {keys::OnionsPriceLevel, 8}, {keys::KoftahPriceLevel, 10}, {keys::PeppersPriceLevel, 8},
    {keys::SheeshPriceLevel, 10}, {keys::TomatoPriceLevel, 8},
}};

// The price of each item kind (Kabab .. Tomatoes), by Item.
inline constexpr std::array<PriceId, kItemKinds> kItemPrice{
    {KababPrice, KoftahPrice, SheeshPrice, OnionsPrice, PeppersPrice, TomatoPrice}};

using UnitPrices = std::array<int, kPriceCount>;

// The current unit prices: the price key's value once the level key reads above 0, else the
// base price.
UnitPrices currentPrices(const engine::PrefStore& store);
int productPrice(int code, const UnitPrices& prices);
// With base prices only (level design sets goals against a new player's menu).
int basePrice(int code);

}  // namespace grill
