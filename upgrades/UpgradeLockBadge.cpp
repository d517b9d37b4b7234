/*
 * Shows the badge while the button on the same object is not interactable, and answers refused
 * taps. The lock state comes from the button alone; openFrom only words the notice.
 */
#include "upgrades/UpgradeLockBadge.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "text/TapReasons.h"

void UpgradeLockBadge::onCreate() {
    FK_WIRED(Badge, "its badge");
    // A tap on the button while it is locked says from which level it opens.
    if (auto* button = object().getComponent<engine::Button>()) {
        // The callback captures `this` bare, so it tests this handle before using any member.
        engine::ObjectRef self = object().ref();
        button->addRefused([this, self] {
            if (self.get()) text::TapNotice::say(world(), text::opensAtLevel(openFrom));
        });
    }
}

void UpgradeLockBadge::lateUpdate() {
    engine::SceneObject* badge = Badge.get();
    const auto* button = object().getComponent<engine::Button>();
    if (!badge || !button) return;
    const bool locked = !button->interactable;
    if (badge->activeSelf() != locked) badge->setActive(locked);
}

void UpgradeLockBadge::describe(engine::FieldVisitor& v) {
    v.field("Badge", Badge);
    v.field("openFrom", openFrom);
}
