#pragma once
// The shape of a restaurant's upgrades, shared by both restaurants: what each upgrade costs and
// does, step by step, and the keys its bonuses and the menu's selection live under. An upgrade's
// name is also the key of its level (0 to 3); step i takes it from level i to i + 1.
#include <array>
#include <optional>
#include <span>
#include <string_view>

#include "core/ProgressKeys.h"

namespace upgrades {

enum class Effect {
    Price,      // writes `value` under the upgrade's price key
    LevelOnly,  // only the level rises (the kitchen reads it)
    Tips,       // adds `value` gold to the restaurant's tip bonus
    Patience,   // adds `value` seconds to its customers' patience bonus
    LevelTime,  // adds `value` seconds to its level clock bonus
};

struct UpgradeStep {
    int gold = 0;
    int diamonds = 0;
    Effect effect = Effect::LevelOnly;
    int value = 0;
};

struct UpgradeRule {
    keys::IntKey level;     // the level key, which is the upgrade's name
    keys::IntKey priceKey;  // written by Price steps; empty name for the others
    std::array<std::optional<UpgradeStep>, 3> steps;  // nullopt: not sold from that level

    std::string_view name() const { return level.name; }
};

// "At least" on both balances: a step free of diamonds still wants a balance of 0 or more.
constexpr bool affordable(const UpgradeStep& step, int gold, int diamonds) {
    return gold >= step.gold && diamonds >= step.diamonds;
}

// One restaurant's upgrade book.
struct RestaurantUpgrades {
    std::span<const UpgradeRule> rules;
    keys::StringKey selection;  // the upgrade picked in the menu
    keys::IntKey tips;
    keys::FloatKey customerTime;
    keys::FloatKey levelTime;

    // The upgrade called `name` (exactly), or null.
    const UpgradeRule* find(std::string_view name) const;
    // The step that buys level `level` + 1 of `name`, if it is sold.
    std::optional<UpgradeStep> step(std::string_view name, int level) const;
};

// Shorthands for writing the cost tables.
constexpr UpgradeStep price(int gold, int diamonds, int newPrice) {
    return {gold, diamonds, Effect::Price, newPrice};
}
constexpr UpgradeStep levelOnly(int gold, int diamonds) {
    return {gold, diamonds, Effect::LevelOnly, 0};
}
constexpr UpgradeStep tips(int gold, int diamonds, int bonus) {
    return {gold, diamonds, Effect::Tips, bonus};
}
constexpr UpgradeStep patience(int gold, int diamonds, int seconds) {
    return {gold, diamonds, Effect::Patience, seconds};
}
constexpr UpgradeStep levelTime(int gold, int diamonds, int seconds) {
    return {gold, diamonds, Effect::LevelTime, seconds};
}
inline constexpr std::optional<UpgradeStep> notSold = std::nullopt;
inline constexpr keys::IntKey kNoPriceKey{""};

// The six restaurant upgrades (lights, plants, chairs, speakers, TV, tables) cost and give the
// same in both restaurants; each restaurant has its own keys for them.
using UpgradeSteps = std::array<std::optional<UpgradeStep>, 3>;
inline constexpr UpgradeSteps kLightsSteps{tips(1200, 10, 2), tips(1500, 12, 2), tips(2000, 15, 4)};
inline constexpr UpgradeSteps kPlantsSteps{tips(1300, 12, 2), tips(1500, 14, 2), tips(2500, 16, 4)};
inline constexpr UpgradeSteps kChairsSteps{patience(500, 0, 1), patience(700, 0, 2), patience(800, 5, 4)};
inline constexpr UpgradeSteps kSpeakersSteps{patience(400, 0, 1), patience(600, 2, 2),
                                             patience(800, 5, 4)};
inline constexpr UpgradeSteps kTVSteps{levelTime(500, 0, 1), levelTime(700, 0, 4), levelTime(800, 5, 7)};
inline constexpr UpgradeSteps kTablesSteps{levelTime(400, 0, 1), levelTime(600, 2, 4),
                                           levelTime(800, 5, 7)};

constexpr UpgradeRule priced(keys::PriceUpgrade k, UpgradeStep a, UpgradeStep b, UpgradeStep c) {
    return {k.level, k.price, {a, b, c}};
}
constexpr UpgradeRule unpriced(keys::IntKey k, std::optional<UpgradeStep> a, UpgradeStep b,
                               UpgradeStep c) {
    return {k, kNoPriceKey, {a, b, c}};
}
constexpr UpgradeRule unpriced(keys::IntKey k, const UpgradeSteps& steps) {
    return {k, kNoPriceKey, steps};
}

}  // namespace upgrades
