#pragma once
// Where things stand in a hummus level, in world units (camera centred on 0,0, 20 units tall,
// about 35.6 wide). The top band is the dining room (core/DiningRoom.h: customers sit behind the
// counter, cash piles land on it); the kitchen fills the band below the counter.
#include <array>

#include "core/DiningRoom.h"
#include "engine/Math.h"

namespace layout {

inline constexpr engine::Vec2 kScreen{35.6f, 20.0f};

inline constexpr std::array<engine::Vec2, 4> kSeats{{{-12.0f, dining::kSeatY}, {-4.0f, dining::kSeatY}, {4.0f, dining::kSeatY}, {12.0f, dining::kSeatY}}};
inline constexpr engine::Vec2 kCustomerSize{3.2f, 4.2f};
// Speech bubbles above the head, relative to the customer; the patience bar on the counter in
// front of it.
// Big enough to read each dish at a glance; three of them fill the width of a seat.
inline constexpr std::array<engine::Vec2, 3> kBubbleOffsets{{{-2.0f, 3.0f}, {0.0f, 3.0f}, {2.0f, 3.0f}}};
inline constexpr engine::Vec2 kBubbleSize{1.95f, 1.75f};
inline constexpr engine::Vec2 kPatienceBarOffset{0.0f, -1.15f};
inline constexpr engine::Vec2 kPatienceBarSize{2.0f, 0.4f};

inline constexpr engine::Vec2 kCounter{0.0f, 3.2f};
inline constexpr engine::Vec2 kCounterSize{35.6f, 2.8f};
inline constexpr engine::Vec2 kCashPileSize{2.0f, 1.4f};

// The scoring band at the top left: the clock, then the goal bar beside it.
inline constexpr engine::Vec2 kClock{-16.4f, 8.7f};
inline constexpr engine::Vec2 kClockSize{2.2f, 2.2f};
inline constexpr engine::Vec2 kGoalBar{-9.0f, 9.2f};

// The kitchen band below the counter is laid out by scenes/HummusKitchen.cpp.

inline constexpr engine::Vec2 kResultsPanelSize{17.0f, 11.8f};
inline constexpr engine::Vec2 kLevelUpPanelSize{8.0f, 6.4f};

}  // namespace layout
