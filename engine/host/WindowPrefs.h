#pragma once
// The window's own saved state, kept in the preference store beside the game's keys: where the
// window was and how big, and whether it was full screen. The window host writes them as the
// player moves, resizes or toggles the window, and reads them when it opens; the game's
// settings panel writes `kFullscreen` to switch (the host follows within a frame).
namespace engine::windowprefs {

inline constexpr const char* kX = "WindowX";
inline constexpr const char* kY = "WindowY";
inline constexpr const char* kWidth = "WindowWidth";
inline constexpr const char* kHeight = "WindowHeight";
inline constexpr const char* kFullscreen = "WindowFullscreen";  // 1 full screen, 0 or absent: windowed

}  // namespace engine::windowprefs
