/*
 * Compares a caller's copy of the stored language with the current choice and picks the matching
 * picture path.
 */
#include "text/Language.h"

#include "core/ProgressKeys.h"
#include "engine/Resources.h"

namespace text {

std::string storedLanguage(const engine::PrefStore& prefs) {
    return keys::read(prefs, keys::Language);
}

bool reread(std::string& language, const engine::PrefStore& prefs) {
    std::string now = storedLanguage(prefs);
    // Returning early lets callers that poll every frame skip redoing their picture or label.
    if (now == language) return false;
    language = std::move(now);
    return true;
}

std::string localized(std::string_view path, std::string_view language) {
    return isEnglish(language) ? engine::englishVariant(path) : std::string(path);
}

}  // namespace text
