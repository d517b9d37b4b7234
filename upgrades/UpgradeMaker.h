#pragma once
// The buy button that both restaurants' upgrade menus share: it sells the next level of the
// upgrade picked in the menu when the balances allow and writes its effect where the levels read
// it. A restaurant's buy button derives from it and names its upgrade book (`Self::book()`:
// its cost table, its selection key and its bonus keys), so both sell by one rule and never
// touch each other's keys. A refused purchase changes nothing and says why (text::TapNotice).
#include <optional>
#include <string>

#include "core/Credit.h"
#include "core/ProgressKeys.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/World.h"
#include "text/TapNotice.h"
#include "upgrades/UpgradeRefusal.h"
#include "upgrades/UpgradeRules.h"

namespace upgrades {

template <class Self>
class UpgradeMaker : public engine::Behaviour<Self> {
public:
    engine::Ref<engine::AudioSource> upgradeSound;
    // Refreshed from the store every frame.
    int level = 0;
    std::string type;
    int totalMoney = 0;
    int totalDiamonds = 0;
    int tips = 0;
    float CusTime = 0.0f;
    float LevTime = 0.0f;

    void update() override {
        refresh();
        refreshed_ = true;
    }

    // Click handler of the buy button: buys one level of the selected upgrade.
    void KitchedUpgradeButton();

    void describe(engine::FieldVisitor& v) override {
        v.field("upgradeSound", upgradeSound);
        v.field("level", level);
        v.field("type", type);
        v.field("totalMoney", totalMoney);
        v.field("totalDiamonds", totalDiamonds);
        v.field("tips", tips);
        v.field("CusTime", CusTime);
        v.field("LevTime", LevTime);
    }

private:
    void refresh();
    void applyEffect(engine::PrefStore& prefs, const UpgradeStep& step);
    bool refreshed_ = false;
};

template <class Self>
void UpgradeMaker<Self>::refresh() {
    const RestaurantUpgrades& book = Self::book();
    const engine::PrefStore& prefs = this->world().prefs();
    tips = keys::read(prefs, book.tips);
    CusTime = keys::read(prefs, book.customerTime);
    LevTime = keys::read(prefs, book.levelTime);
    type = keys::read(prefs, book.selection);
    level = keys::read(prefs, keys::IntKey{type});
    totalMoney = keys::read(prefs, keys::TotalGameMoney);
    totalDiamonds = keys::read(prefs, keys::TotalDiamonds);
}

template <class Self>
void UpgradeMaker<Self>::KitchedUpgradeButton() {
    // Gold credited since the last refresh (a reward, a pack) must not be overwritten by the
    // purchase, so the balances are read again; before the first refresh nothing is sold.
    if (!refreshed_) return;
    refresh();
    // A refused purchase changes nothing; the player is told why.
    if (const auto refused = purchaseRefusal(Self::book(), type, level, totalMoney, totalDiamonds)) {
        text::TapNotice::say(this->world(), *refused);
        return;
    }
    const std::optional<UpgradeStep> step = Self::book().step(type, level);
    if (!step) return;
    text::TapNotice::dismiss(this->world());

    if (auto* sound = upgradeSound.get()) sound->play();
    engine::PrefStore& prefs = this->world().prefs();
    ++level;
    totalMoney -= step->gold;
    keys::write(prefs, keys::TotalGameMoney, totalMoney);
    if (step->diamonds > 0) {
        totalDiamonds -= step->diamonds;
        keys::write(prefs, keys::TotalDiamonds, totalDiamonds);
    }
    applyEffect(prefs, *step);
    keys::write(prefs, keys::IntKey{type}, level);
}

template <class Self>
void UpgradeMaker<Self>::applyEffect(engine::PrefStore& prefs, const UpgradeStep& step) {
    const RestaurantUpgrades& book = Self::book();
    switch (step.effect) {
        case Effect::Price:
            keys::write(prefs, book.find(type)->priceKey, step.value);
            break;
        case Effect::Tips:
            tips = creditedBalance(tips, step.value);
            keys::write(prefs, book.tips, tips);
            break;
        case Effect::Patience:
            CusTime += static_cast<float>(step.value);
            keys::write(prefs, book.customerTime, CusTime);
            break;
        case Effect::LevelTime:
            LevTime += static_cast<float>(step.value);
            keys::write(prefs, book.levelTime, LevTime);
            break;
        case Effect::LevelOnly:
            break;
    }
}

}  // namespace upgrades
