#include "upgrades/HummusUpgradeRules.h"

#include <algorithm>

namespace upgrades {
namespace {

constexpr keys::IntKey kNoPriceKey{""};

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
constexpr std::optional<UpgradeStep> notSold = std::nullopt;

constexpr HummusUpgrade priced(keys::PriceUpgrade k, UpgradeStep a, UpgradeStep b, UpgradeStep c) {
    return {k.level, k.price, {a, b, c}};
}

// The price steps give the product's new price; note the tea's 7, 8, 10.
const std::array<HummusUpgrade, 24> kUpgrades{{
    priced(keys::RegPrice, price(500, 0, 6), price(700, 0, 8), price(800, 5, 9)),
    {keys::RegSlots, kNoPriceKey, {notSold, levelOnly(300, 0), levelOnly(500, 0)}},
    priced(keys::FalafelPrice, price(500, 0, 11), price(700, 0, 12), price(800, 5, 13)),
    {keys::FalafelPlace, kNoPriceKey, {levelOnly(400, 0), levelOnly(600, 0), levelOnly(800, 3)}},
    {keys::TeaCups, kNoPriceKey, {levelOnly(700, 0), levelOnly(1500, 5), levelOnly(1800, 9)}},
    priced(keys::TeaPrice, price(1300, 5, 7), price(1800, 7, 8), price(2500, 10, 10)),
    {keys::HamamSlots, kNoPriceKey, {notSold, levelOnly(300, 0), levelOnly(500, 5)}},
    priced(keys::HamamPrice, price(600, 0, 6), price(800, 2, 8), price(900, 5, 9)),
    priced(keys::HummusPrice, price(500, 0, 11), price(700, 0, 12), price(900, 5, 13)),
    priced(keys::FoolPrice, price(500, 0, 11), price(700, 0, 12), price(900, 5, 13)),
    priced(keys::SaladRegPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::SaladTahPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::HotSauce, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    // The containers' purchase writes a price that nothing reads.
    {keys::ContPortions, keys::ContPortionsPrice, {notSold, price(800, 0, 2), price(900, 5, 3)}},
    priced(keys::ContPrice, price(800, 5, 7), price(900, 5, 8), price(1000, 10, 9)),
    priced(keys::ChickPeaPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::MintPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    priced(keys::SourPrice, price(400, 0, 3), price(500, 0, 4), price(600, 3, 5)),
    {keys::HummusLights, kNoPriceKey, {tips(1200, 10, 2), tips(1500, 12, 2), tips(2000, 15, 4)}},
    {keys::HummusPlants, kNoPriceKey, {tips(1300, 12, 2), tips(1500, 14, 2), tips(2500, 16, 4)}},
    {keys::HummusChairs, kNoPriceKey,
     {patience(500, 0, 1), patience(700, 0, 2), patience(800, 5, 4)}},
    {keys::HummusSpeakers, kNoPriceKey,
     {patience(400, 0, 1), patience(600, 2, 2), patience(800, 5, 4)}},
    {keys::HummusTV, kNoPriceKey, {levelTime(500, 0, 1), levelTime(700, 0, 4), levelTime(800, 5, 7)}},
    {keys::HummusTables, kNoPriceKey,
     {levelTime(400, 0, 1), levelTime(600, 2, 4), levelTime(800, 5, 7)}},
}};

}  // namespace

std::span<const HummusUpgrade> hummusUpgrades() { return kUpgrades; }

const HummusUpgrade* findHummusUpgrade(std::string_view name) {
    auto it = std::find_if(kUpgrades.begin(), kUpgrades.end(),
                           [name](const HummusUpgrade& u) { return u.name() == name; });
    return it == kUpgrades.end() ? nullptr : &*it;
}

std::optional<UpgradeStep> hummusStep(std::string_view name, int level) {
    const HummusUpgrade* upgrade = findHummusUpgrade(name);
    if (!upgrade || level < 0 || level >= static_cast<int>(upgrade->steps.size())) return {};
    return upgrade->steps[static_cast<size_t>(level)];
}

}  // namespace upgrades
