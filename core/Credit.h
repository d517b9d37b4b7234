#pragma once
// Gold and diamonds are saved as 32-bit ints. A credit that would carry a balance past the
// largest int stops there: a rich player must never wrap round to a negative balance.
#include <algorithm>
#include <climits>

inline int creditedBalance(int balance, long long credit) {
    const long long sum = static_cast<long long>(balance) + credit;
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}
