/*
 * Schedules one call at creation; when it comes, the target is activated if present.
 */
#include "tests/demo/DemoDelayedShow.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

void DemoDelayedShow::onCreate() { invoke(&DemoDelayedShow::Show, delay); }

void DemoDelayedShow::Show() {
    shown = true;
    if (engine::SceneObject* o = target.get()) o->setActive(true);
}
