/*
 * Shows and hides the pause panel and sets game time to 0 or 1 along with it, so a change to one
 * of the two must keep the other in step. Restarting and going to the map load a scene and leave
 * the panel as it is.
 */
#include "results/PauseScreen.h"

#include "core/SceneNumbers.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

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
    // A missing panel is only logged; the callers carry on and still set the time scale.
    if (engine::SceneObject* panel = object().child(kPanelChild)) {
        panel->setActive(active);
        return;
    }
    engine::logLine("PauseScreen on " + object().name + ": no pause panel as its second child");
}

void PauseScreen::click2() {
    // The sound is optional: without a source the click is silent and the handler goes on.
    if (Button2Sound) Button2Sound->play();
}
