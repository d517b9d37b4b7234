#include "scenes/UpgradeSideValues.h"

#include <cmath>

#include "grill/GrillCooking.h"
#include "grill/GrillPrices.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/MenuPrices.h"
#include "hummus/TeaStove.h"

namespace scenes {
namespace {

using upgrades::SideUnit;
using upgrades::SideValues;

// The price a menu item has before its first step, or -1 for an upgrade that prices none.
int basePrice(std::string_view upgrade) {
    for (const menu::PricedComponent& c : menu::kComponents)
        if (c.upgrade.level.name == upgrade) return c.basePrice;
    for (const grill::UnitPrice& u : grill::kUnitPrices)
        if (u.upgrade.level.name == upgrade) return u.basePrice;
    return -1;
}

int seconds(float s) { return static_cast<int>(std::lround(s)); }

// The kitchen's own value of an upgrade at a level (0 to 3), or nullopt for the others.
std::optional<int> kitchenValue(std::string_view upgrade, int level) {
    if (upgrade == "FalafelPlace") return FalafelProcessor::fryingTime(level);
    if (upgrade == "TeaCups") return TeaStove::brewingTime(level);
    if (upgrade == "MangalMLevel") return seconds(grill::meatCookingTime(level));
    if (upgrade == "MangalVLevel") return seconds(grill::vegCookingTime(level));
    // A counter has one place before its first step is sold, and one more with each step.
    if (upgrade == "RegSlots" || upgrade == "HamamSlots" || upgrade == "ContPortions") return std::max(level, 1);
    // The grill's plates: one place, and one more with each step.
    if (upgrade == "PlateLevel") return level + 1;
    return std::nullopt;
}

bool timed(std::string_view upgrade) {
    return upgrade == "FalafelPlace" || upgrade == "TeaCups" || upgrade == "MangalMLevel" ||
           upgrade == "MangalVLevel";
}

}  // namespace

std::optional<SideValues> upgradeSideValues(const upgrades::RestaurantUpgrades& book, std::string_view upgrade,
                                            int level) {
    const upgrades::UpgradeRule* rule = book.find(upgrade);
    if (!rule || level < 0 || level > 2) return std::nullopt;
    if (!rule->steps[static_cast<size_t>(level)]) {
        if (level == 2) return std::nullopt;
        return upgradeSideValues(book, upgrade, level + 1);
    }
    const upgrades::UpgradeStep step = *rule->steps[static_cast<size_t>(level)];
    SideValues v;
    v.gold = step.gold;
    v.diamonds = step.diamonds;
    if (const std::optional<int> now = kitchenValue(upgrade, level)) {
        v.from = *now;
        v.to = *kitchenValue(upgrade, level + 1);
        v.unit = timed(upgrade) ? SideUnit::Seconds : SideUnit::None;
        return v;
    }
    switch (step.effect) {
        case upgrades::Effect::Price: {
            const int base = basePrice(upgrade);
            if (base < 0) return std::nullopt;
            const auto& before = level > 0 ? rule->steps[static_cast<size_t>(level - 1)] : std::nullopt;
            v.from = before ? before->value : base;
            v.to = step.value;
            v.unit = SideUnit::Gold;
            return v;
        }
        case upgrades::Effect::Tips:
        case upgrades::Effect::Patience:
        case upgrades::Effect::LevelTime:
            // The bonuses add up, step by step, from 0.
            for (int k = 0; k < level; ++k)
                if (const auto& s = rule->steps[static_cast<size_t>(k)]) v.from += s->value;
            v.to = v.from + step.value;
            v.bonus = true;
            v.unit = step.effect == upgrades::Effect::Tips ? SideUnit::Gold : SideUnit::Seconds;
            return v;
        case upgrades::Effect::LevelOnly: return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace scenes
