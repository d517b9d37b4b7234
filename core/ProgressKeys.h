#pragma once
// The saved progress: every preference-store key the game uses, each named once, with its one
// value type. Readers and writers go through read() / write(), so a key can only be read and
// written with the type it was declared with. Composed keys (level unlocks, best scores, the
// restaurants' "LastUnlocked") come from the helper functions below.
//
// Absent keys read as 0, 0.0 or "" (the store's own rule); only the level drivers' best-score
// read passes another fallback.
#include <string>
#include <string_view>

#include "engine/Prefs.h"

namespace keys {

template <class T>
struct Key {
    std::string_view name;
};

// A key built at run time; it converts to a Key for as long as it lives.
template <class T>
struct ComposedKey {
    std::string name;
    operator Key<T>() const { return {name}; }
};

inline int read(const engine::PrefStore& s, Key<int> k, int fallback = 0) {
    return s.getInt(k.name, fallback);
}
inline float read(const engine::PrefStore& s, Key<float> k, float fallback = 0.0f) {
    return s.getFloat(k.name, fallback);
}
inline std::string read(const engine::PrefStore& s, Key<std::string> k) {
    return s.getString(k.name);
}
inline void write(engine::PrefStore& s, Key<int> k, int v) { s.setInt(k.name, v); }
inline void write(engine::PrefStore& s, Key<float> k, float v) { s.setFloat(k.name, v); }
inline void write(engine::PrefStore& s, Key<std::string> k, std::string_view v) {
    s.setString(k.name, v);
}
// Deleted so that a float can never reach an int key and back by silent conversion.
void write(engine::PrefStore&, Key<int>, float) = delete;
void write(engine::PrefStore&, Key<float>, int) = delete;

using IntKey = Key<int>;
using FloatKey = Key<float>;
using StringKey = Key<std::string>;

// ---- restaurant names: prefixes of the level scenes and of the composed keys ---------------
inline constexpr std::string_view HummusRestaurant = "HummusRestLevel";
inline constexpr std::string_view MashawiRestaurant = "MashawiRestLevel";

// ---- the player's settings (kept by "reset progress"; absent: on) -------------------------
inline constexpr IntKey SoundOff{"SoundOff"};
inline constexpr IntKey MusicOff{"MusicOff"};
// 1: the relaxed pace (core/RelaxedPace.h); absent or 0: off.
inline constexpr IntKey Relaxed{"Relaxed"};

// ---- currency and player level ---------------------------------------------------------------
inline constexpr IntKey TotalGameMoney{"TotalGameMoney"};
inline constexpr IntKey TotalDiamonds{"TotalDiamonds"};
inline constexpr FloatKey XPPoints{"XPPoints"};
inline constexpr FloatKey UserLevel{"UserLevel"};
inline constexpr FloatKey PointsToLevelUp{"PointsToLevelUp"};

// ---- language and first-run flags ------------------------------------------------------------
inline constexpr StringKey Language{"Language"};
inline constexpr IntKey WorldTut1{"WorldTut1"};

// ---- restaurant and level progress (composed) ------------------------------------------------
// 1 when level `level` of `restaurant` is unlocked.
ComposedKey<int> levelUnlocked(std::string_view restaurant, int level);
// Best stars won in the level, 0 to 3.
ComposedKey<int> levelScore(std::string_view restaurant, int level);
// The highest level unlocked by winning the level before it ("HummusRestLevelLastUnlocked");
// kitchen stations and upgrades open as it passes thresholds.
ComposedKey<int> lastUnlocked(std::string_view restaurant);
// The step of a restaurant upgrade ("HummusLights", "RegPrice") that its restaurant's level last
// showed ("HummusLightsSeen"): a step above it is new, and shown with a moment the next time
// (core/NewStep).
ComposedKey<int> decorSeen(std::string_view upgrade);

// ---- hummus and falafel restaurant upgrades --------------------------------------------------
// A menu component's price upgrade: how often it was raised, and the price it set.
struct PriceUpgrade {
    IntKey level;
    IntKey price;
};
inline constexpr PriceUpgrade RegPrice{{"RegPrice"}, {"RegPricePrice"}};
inline constexpr PriceUpgrade FalafelPrice{{"FalafelPrice"}, {"FalafelPricePrice"}};
inline constexpr PriceUpgrade HummusPrice{{"HummusPrice"}, {"HummusPricePrice"}};
inline constexpr PriceUpgrade TeaPrice{{"TeaPrice"}, {"TeaPricePrice"}};
inline constexpr PriceUpgrade HamamPrice{{"HamamPrice"}, {"HamamPricePrice"}};
inline constexpr PriceUpgrade FoolPrice{{"FoolPrice"}, {"FoolPricePrice"}};
inline constexpr PriceUpgrade SaladRegPrice{{"SaladRegPrice"}, {"SaladRegPricePrice"}};
inline constexpr PriceUpgrade SaladTahPrice{{"SaladTahPrice"}, {"SaladTahPricePrice"}};
inline constexpr PriceUpgrade HotSauce{{"HotSauce"}, {"HotSaucePrice"}};
inline constexpr PriceUpgrade ContPrice{{"ContPrice"}, {"ContPricePrice"}};
inline constexpr PriceUpgrade ChickPeaPrice{{"ChickPeaPrice"}, {"ChickPeaPricePrice"}};
inline constexpr PriceUpgrade MintPrice{{"MintPrice"}, {"MintPricePrice"}};
inline constexpr PriceUpgrade SourPrice{{"SourPrice"}, {"SourPricePrice"}};

inline constexpr IntKey RegSlots{"RegSlots"};
inline constexpr IntKey HamamSlots{"HamamSlots"};
inline constexpr IntKey ContPortions{"ContPortions"};
inline constexpr IntKey ContPortionsPrice{"ContPortionsPrice"};  // written, never read
inline constexpr IntKey FalafelPlace{"FalafelPlace"};
inline constexpr IntKey TeaCups{"TeaCups"};
inline constexpr IntKey HummusLights{"HummusLights"};
inline constexpr IntKey HummusPlants{"HummusPlants"};
inline constexpr IntKey HummusChairs{"HummusChairs"};
inline constexpr IntKey HummusSpeakers{"HummusSpeakers"};
inline constexpr IntKey HummusTV{"HummusTV"};
inline constexpr IntKey HummusTables{"HummusTables"};
inline constexpr IntKey Humtips{"Humtips"};
inline constexpr FloatKey HumCusTime{"HumCusTime"};
inline constexpr FloatKey HumLevTime{"HumLevTime"};
inline constexpr StringKey SelectedKUpgrade{"SelectedKUpgrade"};

// ---- grill restaurant upgrades ---------------------------------------------------------------
inline constexpr IntKey MangalMLevel{"MangalMLevel"};
inline constexpr IntKey MangalVLevel{"MangalVLevel"};
inline constexpr IntKey PlateLevel{"PlateLevel"};
inline constexpr PriceUpgrade PlatePriceLevel{{"PlatePriceLevel"}, {"PlatePriceLevelPrice"}};
inline constexpr PriceUpgrade ColaPriceLevel{{"ColaPriceLevel"}, {"ColaPriceLevelPrice"}};
inline constexpr PriceUpgrade KababPriceLevel{{"KababPriceLevel"}, {"KababPriceLevelPrice"}};
inline constexpr PriceUpgrade OnionsPriceLevel{{"OnionsPriceLevel"}, {"OnionsPriceLevelPrice"}};
inline constexpr PriceUpgrade KoftahPriceLevel{{"KoftahPriceLevel"}, {"KoftahPriceLevelPrice"}};
inline constexpr PriceUpgrade SheeshPriceLevel{{"SheeshPriceLevel"}, {"SheeshPriceLevelPrice"}};
inline constexpr PriceUpgrade PeppersPriceLevel{{"PeppersPriceLevel"}, {"PeppersPriceLevelPrice"}};
inline constexpr PriceUpgrade TomatoPriceLevel{{"TomatoPriceLevel"}, {"TomatoPriceLevelPrice"}};
inline constexpr IntKey MashawiLights{"MashawiLights"};
inline constexpr IntKey MashawiPlants{"MashawiPlants"};
inline constexpr IntKey MashawiChairs{"MashawiChairs"};
inline constexpr IntKey MashawiSpeakers{"MashawiSpeakers"};
inline constexpr IntKey MashawiTV{"MashawiTV"};
inline constexpr IntKey MashawiTables{"MashawiTables"};
inline constexpr IntKey MashawiTips{"MashawiTips"};
inline constexpr FloatKey MashawiCusTime{"MashawiCusTime"};
inline constexpr FloatKey MashawiLevTime{"MashawiLevTime"};
inline constexpr StringKey SelectedMashawiUpgrade{"SelectedMashawiUpgrade"};

// ---- grill restaurant unlocking --------------------------------------------------------------
inline constexpr IntKey MashawiRestUnlocked{"MashawiRestUnlocked"};

// ---- currency shop ---------------------------------------------------------------------------
// The store's ids of every purchase credited (space-separated, oldest first; about 30 bytes a
// purchase), each written in the same frame as its credit: a purchase the store delivers again
// (the game stopped before it could tell the store it was done, or the store could not save that
// it was) is recognised and not credited twice.
inline constexpr StringKey CreditedPurchases{"CreditedPurchases"};

}  // namespace keys
