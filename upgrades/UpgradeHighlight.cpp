/*
 * Places a glow under the selected button and decides whether the side picture shows. lateUpdate()
 * gets the button from selectedButton() and drives both objects from that one result, calling
 * setActive() only on a change. Without a Glow it leaves the side picture alone too.
 */
#include "upgrades/UpgradeHighlight.h"

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

void UpgradeHighlight::onCreate() {
    FK_WIRED(Glow && SidePanel && !buttons.empty(), "its glow, the side picture and the upgrade buttons");
}

engine::SceneObject* UpgradeHighlight::selectedButton() const {
    const std::string selected = world().prefs().getString(SelectionKey);
    if (selected.empty()) return nullptr;
    for (const engine::ObjectRef& ref : buttons) {
        engine::SceneObject* b = ref.get();
        // The first button of that name settles it: if it is inactive in the hierarchy, no later
        // one is tried.
        if (b && b->name == selected) return b->activeInHierarchy() ? b : nullptr;
    }
    return nullptr;
}

void UpgradeHighlight::lateUpdate() {
    engine::SceneObject* glow = Glow.get();
    if (!glow) return;
    engine::SceneObject* target = selectedButton();
    if (glow->activeSelf() != (target != nullptr)) glow->setActive(target != nullptr);
    if (target) glow->setPosition(target->position());
    if (engine::SceneObject* side = SidePanel.get()) {
        // An empty selection keeps the picture; a stored name without a visible button hides it.
        const bool show = target || world().prefs().getString(SelectionKey).empty();
        if (side->activeSelf() != show) side->setActive(show);
    }
}

void UpgradeHighlight::describe(engine::FieldVisitor& v) {
    v.field("SelectionKey", SelectionKey);
    v.field("Glow", Glow);
    v.field("SidePanel", SidePanel);
    v.field("buttons", buttons);
}
