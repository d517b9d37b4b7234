/*
 * Switches between the two pages: each switch plays the sound, swaps the tab sprites, then
 * activates one panel with its button and deactivates the other pair. Which side is open is kept
 * only in the objects' active flags and sprites.
 */
#include "upgrades/UpgradesSwitcher.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {

// Child positions under this object: reordering the children in the scene would swap the tabs'
// sprites.
constexpr int kRestTab = 0;
constexpr int kKitchenTab = 1;

void show(const engine::ObjectRef& ref, bool shown) {
    if (auto* o = ref.get()) o->setActive(shown);
}

}  // namespace

void UpgradesSwitcher::onCreate() {
    FK_WIRED(KitchenPanel && RestPanel, "its two pages (KitchenPanel, RestPanel)");
    FK_WIRED(KitButton && RestButton, "its two tab marks (KitButton, RestButton)");
    // Sets only the two buttons; the panels and tab sprites stay as the scene has them until the
    // first switch.
    show(RestButton, false);
    show(KitButton, true);
}

void UpgradesSwitcher::switchToRest() {
    if (auto* sound = button2sound.get()) sound->play();
    showTabs(kRestTab);
    show(KitchenPanel, false);
    show(RestPanel, true);
    show(RestButton, true);
    show(KitButton, false);
}

void UpgradesSwitcher::switchToKit() {
    if (auto* sound = button2sound.get()) sound->play();
    showTabs(kKitchenTab);
    show(RestPanel, false);
    show(KitchenPanel, true);
    show(RestButton, false);
    show(KitButton, true);
}

void UpgradesSwitcher::showTabs(int selected) {
    for (int tab : {kRestTab, kKitchenTab}) {
        // A tab without a child object or an image is skipped, and the other still gets its
        // sprite.
        engine::SceneObject* o = object().child(tab);
        if (auto* image = o ? o->getComponent<engine::Image>() : nullptr)
            image->sprite = tab == selected ? SelectedTab : UnSelectedTab;
    }
}

void UpgradesSwitcher::describe(engine::FieldVisitor& v) {
    v.field("KitchenPanel", KitchenPanel);
    v.field("RestPanel", RestPanel);
    v.field("SelectedTab", SelectedTab);
    v.field("UnSelectedTab", UnSelectedTab);
    v.field("button2sound", button2sound);
    v.field("RestButton", RestButton);
    v.field("KitButton", KitButton);
}
