/*
 * Shows a label's English or shaped Arabic words, on creation and again when an update finds the
 * stored language changed.
 */
#include "text/LocalizedLabel.h"

#include "engine/ArabicShaper.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"

namespace text {

void LocalizedLabel::onCreate() {
    language = storedLanguage(world().prefs());
    show();
}

void LocalizedLabel::update() {
    if (reread(language, world().prefs())) show();
}

void LocalizedLabel::show() {
    // Sets x outright, so repeated switches do not drift: 12 gives 12 in English and -12
    // otherwise, and zero leaves the position alone.
    if (toReadingEnd != 0.0f)
        object().setLocalPosition({isEnglish(language) ? toReadingEnd : -toReadingEnd, object().localPosition().y});
    if (auto* label = object().getComponent<engine::Text>())
        label->setText(isEnglish(language) ? english : engine::shapeArabic(arabic));
}

}  // namespace text
