#pragma once
// The scene-object tags that one part of the game sets and another tests.
#include <string_view>

namespace tag {

inline constexpr std::string_view kTrash = "Trash";              // drop a product here to bin it
inline constexpr std::string_view kBackground = "BG";            // the kitchen's backdrop
inline constexpr std::string_view kLevelButton = "LevelButton";  // a level list's buttons

}  // namespace tag
