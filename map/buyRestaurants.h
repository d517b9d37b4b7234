#pragma once
// Buys the grill restaurant for 30000 gold and 15 diamonds, paid together, while it is still
// locked. Not enough of either buys nothing and says what is missing (text::TapNotice), and the
// button looks dimmed while it would (it stays clickable, as the upgrade pages' buy buttons do).
// A price this size is asked first: the click opens the question (`Confirm`), and only its
// confirm button pays; then the purchase is celebrated (`purchaseSound`, the `Celebration`
// sparks over the building) as the window turns to its open look, and the price's coins and
// gems fly out of the balances to the sparks (`goldFlight`, `diamondFlight`).
#include "core/BalanceFlight.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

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
    // Scene configuration: the question, the purchase's sound and sparks. Without a question
    // the click buys at once.
    engine::ObjectRef Confirm;
    engine::Ref<engine::AudioSource> purchaseSound;
    engine::ObjectRef Celebration;
    engine::Ref<core::BalanceFlight> goldFlight, diamondFlight;

    // Click handler of the buy button: asks, or says what is missing.
    void buyMashawiRestaurant();
    // The question's buttons: pay (when the balances still cover it) and celebrate; or go back.
    void ConfirmBuy();
    void CancelBuy();
    void describe(engine::FieldVisitor& v) override {
        v.field("totalMoney", totalMoney);
        v.field("totalDiamonds", totalDiamonds);
        v.field("mashawiRestAdsRemaining", mashawiRestAdsRemaining);
        v.field("canBuy", canBuy);
    }

private:
    void refresh();
    // Whether a purchase may go ahead now; says what is missing when the balances fall short.
    bool purchasable();
    void showConfirm(bool shown);
    bool refreshed_ = false;
};
