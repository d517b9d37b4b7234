/*
 * Hooks itself to the button on its own object; a click then raises both counters and the stored
 * total, and rewrites the label if it still exists.
 */
#include "tests/demo/DemoClickCounter.h"

#include "engine/Format.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

void DemoClickCounter::onCreate() {
    if (auto* button = object().getComponent<engine::Button>()) button->addClick(this, &DemoClickCounter::Clicked);
}

void DemoClickCounter::Clicked() {
    ++clicks;
    ++totalClicks;
    world().prefs().setInt(kPrefKey, world().prefs().getInt(kPrefKey) + 1);
    if (engine::SceneObject* o = label.get())
        if (auto* text = o->getComponent<engine::Text>()) text->setText("Clicks: " + engine::formatInt(clicks));
}
