#pragma once
// What each of the hummus restaurant's 24 upgrades costs and does, step by step. An upgrade's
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
    Tips,       // adds `value` gold to "Humtips"
    Patience,   // adds `value` seconds to "HumCusTime"
    LevelTime,  // adds `value` seconds to "HumLevTime"
};

struct UpgradeStep {
    int gold = 0;
    int diamonds = 0;
    Effect effect = Effect::LevelOnly;
    int value = 0;
};

struct HummusUpgrade {
    keys::IntKey level;     // the level key, which is the upgrade's name
    keys::IntKey priceKey;  // written by Price steps; empty name for the others
    std::array<std::optional<UpgradeStep>, 3> steps;  // nullopt: not sold from that level

    std::string_view name() const { return level.name; }
};

std::span<const HummusUpgrade> hummusUpgrades();
// The upgrade called `name` (exactly), or null.
const HummusUpgrade* findHummusUpgrade(std::string_view name);
// The step that buys level `level` + 1 of `name`, if it is sold.
std::optional<UpgradeStep> hummusStep(std::string_view name, int level);

}  // namespace upgrades
