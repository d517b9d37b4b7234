/*
 * Registers the game's scenes with the world and turns the back key and a loss of focus into
 * presses of the buttons on screen. Registration also installs a hook that runs for every scene:
 * it builds the save warning, gives its labels their words in both languages, then attaches the
 * progress transfer to it. The input functions keep no state of their own: they look at the scene
 * number, the time scale and objects found by name, then click, so the buttons' own handlers do
 * the work. Renaming such an object therefore silently disconnects it here.
 */
#include "scenes/Scenes.h"

#include <memory>

#include "core/ProgressMerge.h"
#include "core/SaveWarning.h"
#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "engine/Console.h"
#include "map/GameSettings.h"
#include "map/ProgressTransfer.h"
#include "monetization/DesktopMonetization.h"
#include "scenes/GrillMenu.h"
#include "scenes/LevelScenes.h"
#include "scenes/MenuUi.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"
#include "text/Language.h"
#include "text/LocalizedLabel.h"

namespace {

// The save's words, each on its label (SaveWarning::kLabels) in both languages.
struct SaveWords {
    // Arabic comes before English; both have the same type, so a swapped pair would still compile.
    std::string_view label, arabic, english;
};
constexpr SaveWords kSaveWords[] = {
    {"SaveWarningText", "لا يمكن حفظ تقدمك الآن", "Your progress cannot be saved right now"},
    {"SaveNoticeSetAside", "كان ملف لعبتك المحفوظة تالفا،\nفاحتفظنا به جانبا وبدأت لعبة جديدة.",
     "Your saved game was damaged. It is kept aside,\nand a new game has begun."},
    {"SaveNoticeReadLate",
     "تعذر فتح لعبتك المحفوظة عند البدء.\nوقد فتحت الآن، وأضيف إليها ما كسبته في أثناء ذلك.",
     "Your saved game could not be opened at first.\nIt is open now, with what you earned added."},
    {"SaveNoticeOkText", "حسنا", "OK"},
};

}  // namespace

// Needs the "SaveWarning" object to exist already, since the result of the lookup is used without
// a check.
void addProgressTransfer(engine::World& world) {
    auto* transfer = world.findAny("SaveWarning")->addComponent<ProgressTransfer>();
    // Over every screen and its notices: nothing else takes a press while it asks.
    const menuui::Question q =
        menuui::question(world, nullptr,
                         {"ImportQuestion", "ImportQuestionWords", "ConfirmImport", "CancelImport",
                          {27.0f, 10.4f}, 1.3f, 0.72f, -3.6f, SaveWarning::kOrder + 20},
                         transfer, &ProgressTransfer::ConfirmImport, &ProgressTransfer::CancelImport);
    q.words.object().addComponent<text::LocalizedLabel>();
    transfer->Question = q.card.ref();
    transfer->Words = &q.words;
    // Holds the world by reference, so the world must outlive this callback. In a running level it
    // presses pause; when time is already stopped it does nothing.
    transfer->whileAsking = [&world] { onFocusLost(world); };
}

void registerGameScenes(engine::World& world, engine::Console* console) {
    world.prefs().setMergeRule(mergeProgress);
    // `seen` is created once and captured by the hook, so each scene built later shares the same
    // record and a notice can outlast a change of scene.
    world.addToEveryScene([seen = std::make_shared<SaveWarning::Seen>()](engine::World& w) {
        SaveWarning::build(w, seen, !text::isEnglish(text::storedLanguage(w.prefs())));
        for (const SaveWords& words : kSaveWords) {
            if (engine::SceneObject* line = w.findAny(words.label)) {
                auto* label = line->addComponent<text::LocalizedLabel>();
                label->arabic = words.arabic;
                label->english = words.english;
            }
        }
        // What the game told about the save stays on the next screen, until dismissed.
        if (engine::SceneObject* line = w.findAny(SaveWarning::kLabels[3])) {
            // The component is added even when nothing has been told; only its words depend on
            // `seen->told`.
            auto* label = line->addComponent<text::LocalizedLabel>();
            if (seen->told) {
                label->arabic = seen->told->arabic;
                label->english = seen->told->english;
            }
        }
        // Must follow SaveWarning::build, which makes the object this attaches to.
        addProgressTransfer(w);
    });
    world.registerScene(scene::kWorldMap, scenes::kWorldMapName, scenes::buildWorldMap);
    world.registerScene(scene::kHummusMenu, scenes::kHummusMenuName, scenes::buildHummusMenu);
    world.registerScene(scene::kGrillMenu, scenes::kGrillMenuName, scenes::buildGrillMenu);
    scenes::registerLevelScenes(world);
    monetization::installDesktopMonetization(world, console);
    GameSettings::applyAudio(world);
    // What follows is only console commands; a null console ends the setup here, with the scenes
    // already registered.
    if (!console) return;
    ProgressTransfer::registerCommands(*console);
    console->registerCommand("design", [](engine::Console& c, const engine::Console::Args& a) {
        if (a.size() != 1) throw engine::ConsoleError("usage: design FILE");
        std::string error;
        if (!scenes::loadDesignScene(c.world(), a[0], error)) throw engine::ConsoleError(error);
        c.runFrames(1);
    });
}

namespace {

// Clicks the named button if it is on screen and takes clicks; false when it is not there.
bool clickIfShown(engine::World& world, std::string_view name) {
    engine::SceneObject* o = world.find(name);
    if (!o || !o->activeInHierarchy()) return false;
    auto* b = o->getComponent<engine::Button>();
    // A button that is shown but not interactable also gives false, so a caller trying several
    // names moves on to the next.
    return b && b->interactable && world.click(*o);
}

bool shown(engine::World& world, std::string_view name) {
    const engine::SceneObject* o = world.find(name);
    return o && o->activeInHierarchy();
}

// The grill range has no upper end: a scene numbered at or above kFirstGrillLevel counts as a
// level, for the back key and for keeping the screen on.
bool isLevel(const engine::World& world) {
    const int n = world.sceneNumber();
    return (n >= scene::kFirstHummusLevel && n < scene::kGrillMenu) || n >= scene::kFirstGrillLevel;
}

}  // namespace

// The order of the names is their priority, and the first click that succeeds ends the call, so
// one press closes one thing.
void onBackKey(engine::World& world) {
    // The topmost thing on screen closes first, as its own close button would.
    for (std::string_view close : {"CancelReset", "CloseLangWin", "CloseSettings", "CloseLvlUp"})
        if (clickIfShown(world, close)) return;
    if (isLevel(world)) {
        // The results are tested before the pause panel, so they win if both are active. With
        // neither shown, the key pauses; with the panel up, it resumes.
        if (shown(world, "FinishScreen")) {
            clickIfShown(world, "FinishMenuButton");
        } else if (shown(world, "Panel")) {
            clickIfShown(world, "Resume");
        } else {
            clickIfShown(world, "PauseButton");
        }
        // Returns even if no button took the click, so a level never falls through to the menu and
        // map cases.
        return;
    }
    const int n = world.sceneNumber();
    if (n == scene::kHummusMenu || n == scene::kGrillMenu) {
        clickIfShown(world, "GoToMap");
        return;
    }
    // The world map: an open restaurant window or shop panel closes; the map itself stays.
    for (std::string_view close : {"FalafelRestClose", "MashawiRestClose"})
        if (clickIfShown(world, close)) return;
}

bool keepScreenOn(const engine::World& world) { return isLevel(world); }

void onFocusLost(engine::World& world) {
    // Without this, losing focus while paused would press the pause button a second time.
    if (world.timeScale() == 0) return;  // already stopped (paused, or the results are up)
    if (engine::SceneObject* pause = world.find("PauseButton")) world.click(*pause);
}
