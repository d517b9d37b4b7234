/*
 * Counts presses, drags and releases, and moves its object to the pointer on drags.
 */
#include "tests/demo/DemoPointerCounter.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

void DemoPointerCounter::onPointerDown() { ++presses; }

void DemoPointerCounter::onPointerDrag() {
    ++drags;
    object().setPosition(world().pointerPosition());
}

void DemoPointerCounter::onPointerUp() { ++releases; }
