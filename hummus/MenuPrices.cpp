/*
 * Works out prices in two steps: currentPrices builds one price per component from the saved
 * upgrades, and productPrice adds up those its recipe bits select. basePrice feeds the same sum
 * with unupgraded prices.
 */
#include "hummus/MenuPrices.h"

#include "core/Credit.h"

namespace menu {

ComponentPrices currentPrices(const engine::PrefStore& store) {
    ComponentPrices prices{};
    for (int c = 0; c < kComponentCount; ++c) {
        const PricedComponent& pc = kComponents[c];
        const int level = keys::read(store, pc.upgrade.level);
        const int upgraded = readAmount(store, pc.upgrade.price);
        prices[c] = level >= 1 ? upgraded : pc.basePrice;
    }
    return prices;
}

int productPrice(int order, const ComponentPrices& prices) {
    if (order < 0 || order >= kProductCount) return 0;
    int sum = 0;
    for (int c = 0; c < kComponentCount; ++c)
        if (kRecipes[order] & bit(static_cast<ComponentId>(c))) sum = creditedBalance(sum, prices[c]);
    return sum;
}

// Product 8, for example, gives 5 + 10 + 10 + 2 + 2 = 29.
int basePrice(int order) {
    ComponentPrices base{};
    for (int c = 0; c < kComponentCount; ++c) base[c] = kComponents[c].basePrice;
    return productPrice(order, base);
}

}  // namespace menu
