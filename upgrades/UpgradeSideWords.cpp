/*
 * Compares the stored selection with each entry of `Names` every late update and activates only
 * the matching group.
 */
#include "upgrades/UpgradeSideWords.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

void UpgradeSideWords::onCreate() {
    FK_WIRED(Upgrades, "its restaurant's upgrades");
    FK_WIRED(Names.size() == Groups.size(), "one group of words for each upgrade");
    lateUpdate();
}

void UpgradeSideWords::lateUpdate() {
    if (!Upgrades) return;
    // Rebuilt on each pass, so a selection missing from `Names` leaves it empty and hides the
    // groups.
    shown.clear();
    const std::string selected = keys::read(world().prefs(), Upgrades->selection);
    // Stops at the shorter list, so an unpaired name or group is left untouched.
    for (size_t k = 0; k < Names.size() && k < Groups.size(); ++k) {
        engine::SceneObject* group = Groups[k].get();
        if (!group) continue;
        const bool on = Names[k] == selected;
        if (on) shown = Names[k];
        if (group->activeSelf() != on) group->setActive(on);
    }
}

void UpgradeSideWords::describe(engine::FieldVisitor& v) {
    v.field("shown", shown);
    v.field("Names", Names);
    v.field("Groups", Groups);
}
