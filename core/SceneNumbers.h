#pragma once
// The scene numbers: the world map, each restaurant's menu and its 40 levels. Level N of a
// restaurant is its first level scene + N - 1.
namespace scene {

inline constexpr int kWorldMap = 0;
inline constexpr int kHummusMenu = 1;
inline constexpr int kFirstHummusLevel = 2;
inline constexpr int kGrillMenu = 42;
inline constexpr int kFirstGrillLevel = 43;

}  // namespace scene
