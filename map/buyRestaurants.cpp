/*
 * Sells the grill restaurant by changing three stored values: gold, diamonds and the videos still
 * needed, which goes to 0. A click runs buyMashawiRestaurant, which opens the question or, without
 * one, goes straight to ConfirmBuy to pay. Both ask purchasable first. The balances held here are
 * only a copy of the store, so they are read again before money is spent.
 */
#include "map/buyRestaurants.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/TapReasons.h"

void buyRestaurants::update() {
    refresh();
    refreshed_ = true;
    // Exactly 30000 gold and 15 diamonds is enough. canBuy only sets the button's look here; a
    // click is judged by purchasable.
    canBuy = mashawiRestAdsRemaining > 0 && totalMoney >= kGoldPrice && totalDiamonds >= kDiamondPrice;
    // The button's own look for "disabled", though it stays clickable.
    auto* image = object().getComponent<engine::Image>();
    auto* button = object().getComponent<engine::Button>();
    if (image && button) image->color = canBuy ? engine::Color::white() : button->disabledTint;
}

void buyRestaurants::refresh() {
    const engine::PrefStore& prefs = world().prefs();
    mashawiRestAdsRemaining = keys::read(prefs, keys::MashawiRestUnlocked);
    totalMoney = keys::read(prefs, keys::TotalGameMoney);
    totalDiamonds = keys::read(prefs, keys::TotalDiamonds);
}

bool buyRestaurants::purchasable() {
    // A reward or a pack credited since the last refresh must survive the purchase, so the
    // balances are read again; before the first refresh the button does nothing.
    if (!refreshed_) return false;
    refresh();
    if (mashawiRestAdsRemaining <= 0) return false;
    if (totalMoney < kGoldPrice || totalDiamonds < kDiamondPrice) {
        // With 29000 gold and 20 diamonds this reports 1000 gold and 0 diamonds missing; max keeps
        // a surplus from turning negative.
        text::TapNotice::say(world(), text::missing(std::max(kGoldPrice - totalMoney, 0),
                                                    std::max(kDiamondPrice - totalDiamonds, 0)));
        return false;
    }
    return true;
}

void buyRestaurants::showConfirm(bool shown) {
    if (auto* question = Confirm.get(); question && question->activeSelf() != shown) question->setActive(shown);
}

void buyRestaurants::buyMashawiRestaurant() {
    if (!purchasable()) return;
    if (Confirm.get()) {
        showConfirm(true);
        return;
    }
    ConfirmBuy();
}

void buyRestaurants::CancelBuy() { showConfirm(false); }

void buyRestaurants::ConfirmBuy() {
    showConfirm(false);
    if (!purchasable()) return;  // the balances moved while the question was open
    engine::PrefStore& prefs = world().prefs();
    // purchasable has just reread both balances and found them sufficient, so neither subtraction
    // goes below 0.
    totalMoney -= kGoldPrice;
    keys::write(prefs, keys::TotalGameMoney, totalMoney);
    totalDiamonds -= kDiamondPrice;
    keys::write(prefs, keys::TotalDiamonds, totalDiamonds);
    mashawiRestAdsRemaining = 0;
    keys::write(prefs, keys::MashawiRestUnlocked, 0);
    text::TapNotice::dismiss(world());
    if (auto* sound = purchaseSound.get()) sound->play();
    const engine::SceneObject* sparks = Celebration.get();
    if (sparks)
        if (auto* particles = sparks->getComponent<engine::ParticleSystem>()) particles->play();
    // Without sparks the coins and gems fly to this object instead.
    const engine::Vec2 bought = sparks ? sparks->position() : object().position();
    if (goldFlight) goldFlight->leave(bought, kGoldPrice);
    if (diamondFlight) diamondFlight->leave(bought, kDiamondPrice);
}
