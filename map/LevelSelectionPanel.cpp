/*
 * Switches a menu between two child pages: showPage plays the button sound, then activates the
 * child whose index matches and deactivates the other, passing over a missing child.
 */
#include "map/LevelSelectionPanel.h"

#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

void LevelSelectionPanel::ShowLevels() { showPage(0); }

void LevelSelectionPanel::ShowUpgrades() { showPage(1); }

void LevelSelectionPanel::showPage(int page) {
    if (auto* sound = button2sound.get()) sound->play();
    for (int i : {0, 1})
        if (engine::SceneObject* child = object().child(i)) child->setActive(i == page);
}

void LevelSelectionPanel::GoToMap() {
    if (auto* sound = button2sound.get()) sound->play();
    world().loadScene(scene::kWorldMap);
}
