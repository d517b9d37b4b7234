#include "map/buyRestaurants.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/TapReasons.h"

void buyRestaurants::update() {
    refresh();
    refreshed_ = true;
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

void buyRestaurants::buyMashawiRestaurant() {
    // A reward or a pack credited since the last refresh must survive the purchase, so the
    // balances are read again; before the first refresh the button does nothing.
    if (!refreshed_) return;
    refresh();
    if (mashawiRestAdsRemaining <= 0) return;
    if (totalMoney < kGoldPrice || totalDiamonds < kDiamondPrice) {
        text::TapNotice::say(world(), text::missing(std::max(kGoldPrice - totalMoney, 0),
                                                    std::max(kDiamondPrice - totalDiamonds, 0)));
        return;
    }
    engine::PrefStore& prefs = world().prefs();
    totalMoney -= kGoldPrice;
    keys::write(prefs, keys::TotalGameMoney, totalMoney);
    totalDiamonds -= kDiamondPrice;
    keys::write(prefs, keys::TotalDiamonds, totalDiamonds);
    mashawiRestAdsRemaining = 0;
    keys::write(prefs, keys::MashawiRestUnlocked, 0);
}
