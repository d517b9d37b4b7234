#include "upgrades/KUpgradeMaker.h"

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "core/Credit.h"
#include "upgrades/HummusUpgradeRules.h"

namespace {

constexpr int kHamamFromLevel = 4;       // the hamam bread station opens with level 4
constexpr int kContainersFromLevel = 18;  // the container station with level 18

void giveFirstPlace(engine::PrefStore& prefs, keys::IntKey slots) {
    if (keys::read(prefs, slots) == 0) keys::write(prefs, slots, 1);
}

}  // namespace

void KUpgradeMaker::onCreate() {
    engine::PrefStore& prefs = world().prefs();
    const int lastUnlocked = keys::read(prefs, keys::lastUnlocked(keys::HummusRestaurant));
    giveFirstPlace(prefs, keys::RegSlots);
    if (lastUnlocked >= kHamamFromLevel) giveFirstPlace(prefs, keys::HamamSlots);
    if (lastUnlocked >= kContainersFromLevel) giveFirstPlace(prefs, keys::ContPortions);
}

void KUpgradeMaker::update() {
    refresh();
    refreshed_ = true;
}

void KUpgradeMaker::refresh() {
    const engine::PrefStore& prefs = world().prefs();
    tips = keys::read(prefs, keys::Humtips);
    CusTime = keys::read(prefs, keys::HumCusTime);
    LevTime = keys::read(prefs, keys::HumLevTime);
    type = keys::read(prefs, keys::SelectedKUpgrade);
    level = keys::read(prefs, keys::IntKey{type});
    totalMoney = keys::read(prefs, keys::TotalGameMoney);
    totalDiamonds = keys::read(prefs, keys::TotalDiamonds);
}

void KUpgradeMaker::KitchedUpgradeButton() {
    // Gold credited since the last refresh (a reward, a pack) must not be overwritten by the
    // purchase, so the balances are read again; before the first refresh nothing is sold.
    if (!refreshed_) return;
    refresh();
    if (level > 2) return;
    const std::optional<upgrades::UpgradeStep> step = upgrades::hummusStep(type, level);
    if (!step) return;
    // "At least" on both balances; a step free of diamonds still wants a balance of 0 or more.
    if (totalMoney < step->gold || totalDiamonds < step->diamonds) return;

    if (auto* sound = upgradeSound.get()) sound->play();
    engine::PrefStore& prefs = world().prefs();
    ++level;
    totalMoney -= step->gold;
    keys::write(prefs, keys::TotalGameMoney, totalMoney);
    if (step->diamonds > 0) {
        totalDiamonds -= step->diamonds;
        keys::write(prefs, keys::TotalDiamonds, totalDiamonds);
    }
    switch (step->effect) {
        case upgrades::Effect::Price:
            keys::write(prefs, upgrades::findHummusUpgrade(type)->priceKey, step->value);
            break;
        case upgrades::Effect::Tips:
            tips = creditedBalance(tips, step->value);
            keys::write(prefs, keys::Humtips, tips);
            break;
        case upgrades::Effect::Patience:
            CusTime += static_cast<float>(step->value);
            keys::write(prefs, keys::HumCusTime, CusTime);
            break;
        case upgrades::Effect::LevelTime:
            LevTime += static_cast<float>(step->value);
            keys::write(prefs, keys::HumLevTime, LevTime);
            break;
        case upgrades::Effect::LevelOnly:
            break;
    }
    keys::write(prefs, keys::IntKey{type}, level);
}

void KUpgradeMaker::describe(engine::FieldVisitor& v) {
    v.field("upgradeSound", upgradeSound);
    v.field("level", level);
    v.field("type", type);
    v.field("totalMoney", totalMoney);
    v.field("totalDiamonds", totalDiamonds);
    v.field("tips", tips);
    v.field("CusTime", CusTime);
    v.field("LevTime", LevTime);
}
