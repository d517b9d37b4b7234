#pragma once
// Amounts saved as 32-bit ints (gold, diamonds, prices, tips) and every sum made of them in a
// level. A sum that would leave the int range stops at its edge: a rich player never wraps round
// to a negative balance, and a damaged or edited save never turns a sale into an overflow.
#include <algorithm>
#include <climits>
#include <string>

#include "core/ProgressKeys.h"
#include "engine/Log.h"

// `total` + `amount`, stopped at the int range: the one saturating sum of saved amounts.
inline int creditedBalance(int total, long long amount) {
    const long long sum = static_cast<long long>(total) + amount;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

// A saved amount that is added into a sum (a price, a tip). A price or tip below 0 cannot come
// from play: it counts as 0, and the first read of each such value is logged.
inline int readAmount(const engine::PrefStore& prefs, keys::IntKey key) {
    const int value = keys::read(prefs, key);
    if (value >= 0) return value;
    engine::logOnce("prefs: " + std::string(key.name) + " holds " + std::to_string(value) +
                    ", below 0; counted as 0");
    return 0;
}
