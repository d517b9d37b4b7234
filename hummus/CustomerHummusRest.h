#pragma once
// A customer of the hummus and falafel restaurant (core/RestaurantCustomer.h: walking, sitting,
// patience, paying). Its own: the bubbles (ProductIDs), the menu's prices, the tip and patience
// bonus keys ("Humtips", "HumCusTime"), the delivery flags of the served products
// (detectCollHummusRest) and the hummus level driver's counters. Its picture and gender come
// from the scene.
#include <array>

#include "core/RestaurantCustomer.h"
#include "hummus/ProductIDs.h"

class CustomerHummusRest : public core::RestaurantCustomer<CustomerHummusRest, ProductIDs> {
public:
    static constexpr std::string_view kTypeName = "CustomerHummusRest";

    // The price in gold of product number `order` with the current upgrades.
    int GetPrice(int order) const;

    // Its part of creation: the tip, the patience, the look and its mood pictures.
    void prepare();

    static std::array<bool*, 3> deliveryFlags();
    static int& waitingCount();
    static int& servedCount();
    static int& lostCount();
    void fillCashPile(engine::SceneObject& pile);
};
