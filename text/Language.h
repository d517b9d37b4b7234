#pragma once
// The game's one language rule: the stored "Language" means English exactly when it reads
// "English"; anything else, an absent key included, shows the Arabic pictures. Localized
// pictures keep their English variant beside the Arabic one ("GUI/EnPauseMenu").
#include <string>
#include <string_view>

#include "engine/Prefs.h"

namespace text {

inline bool isEnglish(std::string_view language) { return language == "English"; }

// The stored choice, read as the components read it on creation.
std::string storedLanguage(const engine::PrefStore& prefs);

// `path` for the Arabic pictures, its "En" variant for English.
std::string localized(std::string_view path, std::string_view language);

}  // namespace text
