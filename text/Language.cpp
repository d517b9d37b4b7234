/*
 * Reads the stored language and maps an Arabic picture path to the one that language shows,
 * keeping no state itself.
 */
#include "text/Language.h"

#include "core/ProgressKeys.h"
#include "engine/Resources.h"

namespace text {

std::string storedLanguage(const engine::PrefStore& prefs) {
    return keys::read(prefs, keys::Language);
}

std::string localized(std::string_view path, std::string_view language) {
    return isEnglish(language) ? engine::englishVariant(path) : std::string(path);
}

}  // namespace text
