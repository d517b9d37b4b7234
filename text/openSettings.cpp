/*
 * Only ever turns panels on; hiding them is left to other code.
 */
#include "text/openSettings.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

void openSettings::onCreate() {
    // Tests that the key exists, whatever its value.
    if (world().prefs().hasKey(keys::Language.name)) return;
    if (auto* panel = SettPanel.get()) panel->setActive(true);
}

void openSettings::onPointerDown() {
    engine::SceneObject* panel = SettingsMenu.get();
    if (!panel) panel = SettPanel.get();
    if (panel) panel->setActive(true);
}
