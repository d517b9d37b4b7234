/*
 * Prices a product from the unit-price table and the upgrades in the store. Current and base
 * prices go through the same sum in productPrice, so both follow one rule.
 */
#include "grill/GrillPrices.h"

#include "core/Credit.h"

namespace grill {

UnitPrices currentPrices(const engine::PrefStore& store) {
    UnitPrices prices{};
    for (int i = 0; i < kPriceCount; ++i) {
        const UnitPrice& u = kUnitPrices[i];
        prices[i] = keys::read(store, u.upgrade.level) > 0 ? readAmount(store, u.upgrade.price) : u.basePrice;
    }
    return prices;
}

int productPrice(int code, const UnitPrices& prices) {
    if (code == kCola) return prices[ColaPrice];
    const PlateProduct* plate = plateProduct(code);
    if (!plate) return 0;
    int sum = prices[PlatePrice];
    // Kinds count from 1 but kItemPrice from 0. At base prices plate 111 costs 8 + 10 + 8 + 8 =
    // 34.
    for (int kind = 1; kind <= kItemKinds; ++kind)
        if (plate->contents & itemBit(kind)) sum = creditedBalance(sum, prices[kItemPrice[kind - 1]]);
    return sum;
}

int basePrice(int code) {
    UnitPrices base{};
    for (int i = 0; i < kPriceCount; ++i) base[i] = kUnitPrices[i].basePrice;
    return productPrice(code, base);
}

}  // namespace grill
