#pragma once
// Which kitchen places the player's progress opens. A place component asks on creation, by its
// class and its scene-object name; a place without a rule, or whose rule does not hold yet,
// keeps its configured lock.
#include <string_view>

#include "engine/Prefs.h"

namespace core {

bool placeUnlockedByProgress(std::string_view placeClass, std::string_view objectName,
                                            const engine::PrefStore& prefs);

}  // namespace core
