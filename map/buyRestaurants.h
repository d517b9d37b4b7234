#pragma once
// Buys the grill restaurant for 30000 gold and 15 diamonds, paid together, while it is still
// locked. Not enough of either does nothing, and the button looks dimmed while it would (it
// stays clickable, as the upgrade pages' buy buttons do).
#include "engine/Component.h"

class buyRestaurants : public engine::Behaviour<buyRestaurants> {
public:
    static constexpr std::string_view kTypeName = "buyRestaurants";
    static constexpr int kGoldPrice = 30000;
    static constexpr int kDiamondPrice = 15;

    // Refreshed from the store every frame.
    int totalMoney = 0;
    int totalDiamonds = 0;
    int mashawiRestAdsRemaining = 0;
    bool canBuy = false;  // a click now would buy the restaurant

    void update() override;
    // Click handler of the buy button.
    void buyMashawiRestaurant();
    void describe(engine::FieldVisitor& v) override {
        v.field("totalMoney", totalMoney);
        v.field("totalDiamonds", totalDiamonds);
        v.field("mashawiRestAdsRemaining", mashawiRestAdsRemaining);
        v.field("canBuy", canBuy);
    }

private:
    void refresh();
    bool refreshed_ = false;
};
