#pragma once
// The game's one language rule: the stored "Language" means English exactly when it reads
// "English"; anything else, an absent key included, shows the Arabic pictures. Localized
// pictures keep their English variant beside the Arabic one ("GUI/EnPauseMenu").
//
// Everything that shows words follows the choice while it is on screen: it keeps the language
// it last read and looks again every frame, so a new choice shows everywhere in the frame it is
// made (or the next, for what updates before the choice in that frame).
#include <string>
#include <string_view>

#include "engine/Prefs.h"

namespace text {

inline bool isEnglish(std::string_view language) { return language == "English"; }

// The stored choice.
std::string storedLanguage(const engine::PrefStore& prefs);

// Reads the stored choice into `language`; true when it differs from what `language` held.
bool reread(std::string& language, const engine::PrefStore& prefs);

// `path` for the Arabic pictures, its "En" variant for English.
std::string localized(std::string_view path, std::string_view language);

}  // namespace text
