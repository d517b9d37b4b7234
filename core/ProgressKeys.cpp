/*
 * Builds the store keys that depend on a restaurant, level or upgrade by joining text. Each
 * ComposedKey owns its string, so it must outlive any Key made from it, which only views that
 * text.
 */
#include "core/ProgressKeys.h"

namespace keys {

// Plain concatenation, no separators; the number in decimal ("HummusRestLevel12_score").
ComposedKey<int> levelUnlocked(std::string_view restaurant, int level) {
    return {std::string(restaurant) + std::to_string(level)};
}

ComposedKey<int> levelScore(std::string_view restaurant, int level) {
    return {std::string(restaurant) + std::to_string(level) + "_score"};
}

ComposedKey<int> lastUnlocked(std::string_view restaurant) {
    return {std::string(restaurant) + "LastUnlocked"};
}

ComposedKey<int> decorSeen(std::string_view upgrade) { return {std::string(upgrade) + "Seen"}; }

}  // namespace keys
