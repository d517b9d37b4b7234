/*
 * Decides, for one key at a time, which value survives when a save is merged with a run that
 * played without it. mergeProgress checks that both values hold the same type, ruleFor picks a
 * rule from the key's name alone, and the switch carries that rule out. Amounts are merged by the
 * run's change since its start, not by its total, so what the run began with is not counted twice.
 * No state is kept between calls and the store itself is not touched.
 */
#include "core/ProgressMerge.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "core/Credit.h"
#include "core/ProgressKeys.h"

namespace {

enum class Rule { SavedStands, RunStands, AddGain, KeepHigher, VideosLeft, AddIds };

// ruleFor compares these names whole, not as prefixes. An upgrade's level and price are separate
// entries, each merged by its own maximum, so both must be listed.
constexpr std::string_view kHigher[] = {
    keys::UserLevel.name, keys::WorldTut1.name,
    // hummus and falafel restaurant upgrades
    keys::RegPrice.level.name, keys::RegPrice.price.name, keys::FalafelPrice.level.name,
    keys::FalafelPrice.price.name, keys::HummusPrice.level.name, keys::HummusPrice.price.name,
    keys::TeaPrice.level.name, keys::TeaPrice.price.name, keys::HamamPrice.level.name,
    keys::HamamPrice.price.name, keys::FoolPrice.level.name, keys::FoolPrice.price.name,
    keys::SaladRegPrice.level.name, keys::SaladRegPrice.price.name,
    keys::SaladTahPrice.level.name, keys::SaladTahPrice.price.name, keys::HotSauce.level.name,
    keys::HotSauce.price.name, keys::ContPrice.level.name, keys::ContPrice.price.name,
    keys::ChickPeaPrice.level.name, keys::ChickPeaPrice.price.name, keys::MintPrice.level.name,
    keys::MintPrice.price.name, keys::SourPrice.level.name, keys::SourPrice.price.name,
    keys::RegSlots.name, keys::HamamSlots.name, keys::ContPortions.name,
    keys::ContPortionsPrice.name, keys::FalafelPlace.name, keys::TeaCups.name,
    keys::HummusLights.name, keys::HummusPlants.name, keys::HummusChairs.name,
    keys::HummusSpeakers.name, keys::HummusTV.name, keys::HummusTables.name,
    keys::Humtips.name, keys::HumCusTime.name, keys::HumLevTime.name,
    // grill restaurant upgrades (their price levels below)
    keys::MangalMLevel.name, keys::MangalVLevel.name, keys::PlateLevel.name,
    keys::MashawiLights.name, keys::MashawiPlants.name, keys::MashawiChairs.name,
    keys::MashawiSpeakers.name, keys::MashawiTV.name, keys::MashawiTables.name,
    keys::MashawiTips.name, keys::MashawiCusTime.name, keys::MashawiLevTime.name};
constexpr std::array<keys::PriceUpgrade, 8> kGrillPrices{
    keys::PlatePriceLevel,   keys::ColaPriceLevel,   keys::KababPriceLevel,
    keys::OnionsPriceLevel,  keys::KoftahPriceLevel, keys::SheeshPriceLevel,
    keys::PeppersPriceLevel, keys::TomatoPriceLevel};

// Empty text is refused, so a bare restaurant prefix does not pass as a level. The cast matters
// because isdigit is undefined for a negative char.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

// A level's unlock or best score, or a restaurant's last unlocked level.
bool isLevelProgress(std::string_view key) {
    for (const std::string_view restaurant : {keys::HummusRestaurant, keys::MashawiRestaurant}) {
        if (!key.starts_with(restaurant)) continue;
        // For "HummusRestLevel12_score" the rest is "12_score", which loses its suffix below and
        // passes as "12"; "HummusRestLevelX" fails on the letter.
        std::string_view rest = key.substr(restaurant.size());
        if (rest == "LastUnlocked") return true;
        if (rest.ends_with("_score")) rest.remove_suffix(std::string_view("_score").size());
        return allDigits(rest);
    }
    return false;
}

Rule ruleFor(std::string_view key) {
    if (key == keys::TotalGameMoney.name || key == keys::TotalDiamonds.name ||
        key == keys::XPPoints.name)
        return Rule::AddGain;
    if (key == keys::MashawiRestUnlocked.name) return Rule::VideosLeft;
    if (key == keys::Language.name || key == keys::SoundOff.name || key == keys::MusicOff.name ||
        key == keys::Relaxed.name)
        return Rule::RunStands;
    if (key == keys::CreditedPurchases.name) return Rule::AddIds;
    if (isLevelProgress(key) ||
        std::find(std::begin(kHigher), std::end(kHigher), key) != std::end(kHigher))
        return Rule::KeepHigher;
    for (const keys::PriceUpgrade& p : kGrillPrices)
        if (key == p.level.name || key == p.price.name) return Rule::KeepHigher;
    // A key no test above recognises ends here and the run's value for it is dropped, so a new
    // progress key needs a rule of its own.
    return Rule::SavedStands;
}

// The run's value minus the one it started from (an absent key started from `absent`).
template <class T>
double gain(const engine::PrefValue* started, T run, T absent) {
    // A start value that is missing or of another type counts as `absent`. Subtracting as doubles
    // holds any difference of two ints exactly, where int arithmetic could overflow.
    const T* from = started ? std::get_if<T>(started) : nullptr;
    return static_cast<double>(run) - static_cast<double>(from ? *from : absent);
}

std::vector<std::string> words(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The saved ids keep their order and come first; a run id is appended only if not yet in the list.
// "a b" with "b c" gives "a b c".
std::string addIds(const std::string& saved, const std::string& run) {
    std::vector<std::string> ids = words(saved);
    for (std::string& id : words(run))
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    std::string joined;
    for (const std::string& id : ids) joined += (joined.empty() ? "" : " ") + id;
    return joined;
}

// The map writes 5 videos to watch when it finds the key absent; 0 or less means open.
constexpr int kVideosOfANewSave = 5;

}  // namespace

engine::PrefValue mergeProgress(std::string_view key, const engine::PrefValue* started,
                                const engine::PrefValue& saved, const engine::PrefValue& run) {
    // The later dereferences of runInt and runFloat and the std::get rely on this check: once the
    // types match, testing the saved side is enough.
    if (saved.index() != run.index()) return saved;  // not a value the game wrote
    const int* savedInt = std::get_if<int>(&saved);
    const int* runInt = std::get_if<int>(&run);
    const float* savedFloat = std::get_if<float>(&saved);
    const float* runFloat = std::get_if<float>(&run);
    switch (ruleFor(key)) {
        case Rule::AddGain:
            // Started at 100, saved 500, run now 130: the gain is 30 and the result 530. With no
            // start value the run's whole 130 is added.
            if (savedInt)
                return creditedBalance(*savedInt, static_cast<long long>(gain(started, *runInt, 0)));
            // A run that ended below its start has a negative gain; the floor keeps the sum from
            // going under zero.
            if (savedFloat)
                return std::max(0.0f, *savedFloat + static_cast<float>(gain(started, *runFloat, 0.0f)));
            return saved;
        case Rule::KeepHigher:
            if (savedInt) return std::max(*savedInt, *runInt);
            if (savedFloat) return std::max(*savedFloat, *runFloat);
            return saved;
        case Rule::VideosLeft: {
            if (!savedInt || *savedInt <= 0) return saved;  // open stays open
            // Each video the run watched took one off its count.
            const auto change = static_cast<long long>(gain(started, *runInt, kVideosOfANewSave));
            // Saved 4, no start value, run at 3: the change is 3 - 5 = -2, leaving 2. The floor
            // stops at 0, which already means open.
            return std::max(0, creditedBalance(*savedInt, change));
        }
        case Rule::AddIds:
            if (const std::string* s = std::get_if<std::string>(&saved))
                return addIds(*s, std::get<std::string>(run));
            return saved;
        // The run's value wins even when it equals the one it started from; `started` is not
        // consulted.
        case Rule::RunStands: return run;
        case Rule::SavedStands: break;
    }
    return saved;
}
