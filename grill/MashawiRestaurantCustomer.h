#pragma once
// A customer of the grill restaurant (core/RestaurantCustomer.h: walking, sitting, patience,
// paying). Its own: a look picked at random from `names` (its gender from the look's first
// letter), the grill's prices, the tip and patience bonus keys ("MashawiTips",
// "MashawiCusTime"), the bubbles (itemsProductID), the delivery flags of the plates and cups
// (MashawiPlates) and the grill level driver's counters.
#include <array>
#include <string>
#include <vector>

#include "core/RestaurantCustomer.h"
#include "grill/itemsProductID.h"

class MashawiRestaurantCustomer : public core::RestaurantCustomer<MashawiRestaurantCustomer, itemsProductID> {
public:
    static constexpr std::string_view kTypeName = "MashawiRestaurantCustomer";

    // The looks to choose from (the male looks skip number 9).
    std::vector<std::string> names{"m1H",  "m2H", "m3H", "m4H", "m5H", "m6H", "m7H",
                                   "m8H",  "m10H", "m11H", "m12H", "w1H", "w2H", "w3H",
                                   "w4H",  "w5H", "w6H", "w7H", "w8H"};
    std::string CusInitials;

    // The price of grill product number `order` with the current upgrades.
    int GetPrice(int order) const;

    // Its part of creation: the tip, the patience, the look and its mood pictures.
    void prepare();
    void describe(engine::FieldVisitor& v) override;

    static std::array<bool*, 3> deliveryFlags();
    static int& waitingCount();
    static int& servedCount();
    static int& lostCount();
    void fillCashPile(engine::SceneObject& pile);
};
