#pragma once
// The grill's upgrade levels and what they give: the cooking times of the meat places
// ("MangalMLevel", 0 to 3) and the vegetable places ("MangalVLevel", 0 to 3). A level outside
// the table counts as its nearest end. The places themselves open by their own rule (MangalPlace):
// the vegetable grill has three, all open from its second step, so its third step, paid for like
// every other, makes the vegetables cook faster still.
#include <algorithm>
#include <array>

namespace grill {

inline constexpr std::array<float, 4> kMeatCookingTime{12.0f, 9.0f, 6.0f, 4.0f};
inline constexpr std::array<float, 4> kVegCookingTime{12.0f, 9.0f, 4.0f, 3.0f};

// An item shows its cooked look this long before its cooking time is up, and burns once it has
// waited this long past it.
inline constexpr float kCookedAhead = 0.1f;
inline constexpr float kBurnsAt = -7.0f;

template <size_t N>
constexpr float cookingTimeAt(const std::array<float, N>& table, int level) {
    return table[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(N) - 1))];
}
constexpr float meatCookingTime(int level) { return cookingTimeAt(kMeatCookingTime, level); }
constexpr float vegCookingTime(int level) { return cookingTimeAt(kVegCookingTime, level); }

}  // namespace grill
