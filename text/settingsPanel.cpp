#include "text/settingsPanel.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

void settingsPanel::onCreate() {
    if (!world().prefs().hasKey(keys::Language.name)) return;
    CloseLangWin();
}

void settingsPanel::SetArabicLanguage() { keys::write(world().prefs(), keys::Language, "Arabic"); }

void settingsPanel::SetEnglishLanguage() {
    keys::write(world().prefs(), keys::Language, "English");
}

void settingsPanel::CloseLangWin() {
    if (auto* panel = SettPanel.get()) panel->setActive(false);
}
