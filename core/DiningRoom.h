#pragma once
// Heights in the dining room, shared by the restaurants' customers and their scene builders
// (world units, y up): customers sit behind the counter and leave their cash piles on it.
namespace dining {

inline constexpr float kSeatY = 5.9f;
inline constexpr float kEntranceY = 5.7f;  // customers walk in along this line
inline constexpr float kEntranceOffsetX = -20.0f;  // they start this far left of seat 1
inline constexpr float kCashPileY = 4.3f;

// Seconds a seated customer waits for its order where the level's design gives no patience.
inline constexpr float kDefaultPatience = 30.0f;

}  // namespace dining
