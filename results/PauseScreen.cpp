/*
 * Pairs the pause panel's visibility with the world's time scale: 0 while the panel is open, 1
 * again on resume. The two ways out load a scene instead, either the running one again or the
 * world map.
 */
#include "results/PauseScreen.h"

#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

void PauseScreen::onCreate() {
    FK_WIRED(object().child(kPanelChild), "its pause panel as child 1");
    FK_WIRED(FinishLevelCan, "the results screen");
}

void PauseScreen::ShowPauseScreen() {
    if (Button1Sound) Button1Sound->play();
    setPanelActive(true);
    world().setTimeScale(0.0f);
}

void PauseScreen::BackToGame() {
    click2();
    setPanelActive(false);
    world().setTimeScale(1.0f);
}

void PauseScreen::RestartLevel() {
    click2();
    if (engine::SceneObject* results = FinishLevelCan.get()) results->setActive(false);
    // The restarted level sets the time scale back to 1 itself when it starts.
    world().loadScene(world().sceneNumber());
}

void PauseScreen::GoToMap() {
    click2();
    world().loadScene(scene::kWorldMap);
}

void PauseScreen::setPanelActive(bool active) {
    // A missing panel was reported on creation; here it is skipped, so the handlers still change
    // the time scale.
    if (engine::SceneObject* panel = object().child(kPanelChild)) panel->setActive(active);
}

void PauseScreen::click2() {
    if (Button2Sound) Button2Sound->play();
}
