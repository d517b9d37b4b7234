/*
 * Opens and closes a restaurant's window on the map and loads the menu scenes. While one
 * restaurant's window is open the other restaurant's object is inactive, and closing the window
 * brings it back.
 */
#include "map/OpenFalafelRest.h"

#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
void play(const engine::Ref<engine::AudioSource>& sound) {
    if (auto* s = sound.get()) s->play();
}
}  // namespace

// Chooses by this object's own name: the hummus restaurant gets rest2Panel, the grill rest1Panel.
// Any other name gives null, and the callers then switch nothing.
engine::SceneObject* OpenFalafelRest::otherRestaurant() const {
    if (object().name == kHummusName) return rest2Panel.get();
    if (object().name == kGrillName) return rest1Panel.get();
    return nullptr;
}

void OpenFalafelRest::onCreate() { FK_WIRED(CloseWindow, "its window"); }

void OpenFalafelRest::onPointerDown() {
    play(button1sound);
    // Opening takes the object's first child, while CloseUIWindow uses the wired CloseWindow.
    if (engine::SceneObject* window = object().child(0)) window->setActive(true);
    if (engine::SceneObject* other = otherRestaurant()) other->setActive(false);
}

void OpenFalafelRest::CloseUIWindow() {
    play(button1sound);
    if (auto* window = CloseWindow.get()) window->setActive(false);
    if (engine::SceneObject* other = otherRestaurant()) other->setActive(true);
}

void OpenFalafelRest::GoToRest() {
    play(button2sound);
    world().loadScene(scene::kHummusMenu);
}

void OpenFalafelRest::GoToMashawiRest() {
    play(button2sound);
    world().loadScene(scene::kGrillMenu);
}

void OpenFalafelRest::describe(engine::FieldVisitor& v) {
    v.field("CloseWindow", CloseWindow);
    engine::numberedFields(v, "button", "sound", button1sound, button2sound);
    engine::numberedFields(v, "rest", "Panel", rest1Panel, rest2Panel);
}
