/*
 * Returns the English words unchanged for "English" and otherwise shapes the Arabic, keeping
 * digits such as 11 as typed.
 */
#include "text/LiveWords.h"

#include "engine/ArabicShaper.h"
#include "text/Language.h"

namespace text {

std::string liveWords(std::string_view language, std::string_view english, std::string_view arabic) {
    if (isEnglish(language)) return std::string(english);
    return engine::shapeArabic(arabic, {.diacritics = false, .easternDigits = false});
}

}  // namespace text
