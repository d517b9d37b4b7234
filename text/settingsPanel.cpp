/*
 * Shows the stored language as marks on the panel. The buttons only write the key, and update()
 * reads it back, so the marks cannot drift from the store.
 */
#include "text/settingsPanel.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "text/Language.h"

void settingsPanel::onCreate() {
    update();
    if (!world().prefs().hasKey(keys::Language.name)) return;
    CloseLangWin();
}

void settingsPanel::update() {
    const bool chosen = world().prefs().hasKey(keys::Language.name);
    const bool english = text::isEnglish(text::storedLanguage(world().prefs()));
    // With nothing stored the language reads as not English, so `chosen` is what keeps the Arabic
    // mark off.
    if (auto* mark = ArabicMark.get()) mark->setActive(chosen && !english);
    if (auto* mark = EnglishMark.get()) mark->setActive(chosen && english);
}

void settingsPanel::SetArabicLanguage() {
    keys::write(world().prefs(), keys::Language, "Arabic");
    update();
}

void settingsPanel::SetEnglishLanguage() {
    keys::write(world().prefs(), keys::Language, "English");
    update();
}

void settingsPanel::CloseLangWin() {
    if (auto* panel = SettPanel.get()) panel->setActive(false);
}
