/*
 * Each late update reads the selected upgrade's level and sets the hint, the stars' visibility and
 * their sprites from it, touching only what differs. `onCreate` runs the same pass once, so the
 * first state needs no separate code.
 */
#include "upgrades/UpgradeSideStars.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

void UpgradeSideStars::onCreate() {
    FK_WIRED(Upgrades, "its restaurant's upgrades");
    FK_WIRED(Stars[0] && Stars[1] && Stars[2], "its three stars");
    FK_WIRED(Hint, "its hint");
    lateUpdate();
}

void UpgradeSideStars::lateUpdate() {
    if (!Upgrades) return;
    const engine::PrefStore& prefs = world().prefs();
    const std::string selected = keys::read(prefs, Upgrades->selection);
    const bool known = Upgrades->find(selected) != nullptr;
    const int level = known ? keys::read(prefs, keys::IntKey{selected}) : -1;
    // The hint is active exactly when the stars are not, so equal flags mean it must flip.
    if (engine::SceneObject* hint = Hint.get(); hint && hint->activeSelf() == known) hint->setActive(!known);
    // Tested after the hint, which therefore hides even when the stars and `filled` stay
    // unchanged.
    if (known && (level < 0 || level > 3)) return;
    filled = level;
    for (int k = 0; k < static_cast<int>(Stars.size()); ++k) {
        engine::SceneObject* star = Stars[static_cast<size_t>(k)].get();
        if (!star) continue;
        if (star->activeSelf() != known) star->setActive(known);
        auto* image = star->getComponent<engine::Image>();
        // Level 2 fills stars 0 and 1; with no selection, -1 fills none.
        const std::string& sprite = k < level ? Populated : unPopulated;
        if (image && image->sprite != sprite) image->sprite = sprite;
    }
}

void UpgradeSideStars::describe(engine::FieldVisitor& v) {
    v.field("filled", filled);
    v.field("unPopulated", unPopulated);
    v.field("Populated", Populated);
}
