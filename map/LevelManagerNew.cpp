/*
 * Builds a restaurant's level buttons by merging the configured list with the store. FillList has
 * addButton make one copy of the template for each record, and SaveAll then writes the resulting
 * lock states back, so it has to run after the buttons exist. The level's label is the link
 * between the steps: parsed as a number it selects the store keys, and appended to RestaurantName
 * it names the scene that a click loads.
 */
#include "map/LevelManagerNew.h"

#include <charconv>

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "map/LevelButtonNew.h"
#include "text/TapReasons.h"

namespace {

// A composed key's level number, or nothing when the label is not a plain decimal number.
bool levelNumber(const std::string& text, int& out) {
    // The whole text must be consumed: "12" passes, while "12a" stops at the letter and fails,
    // though out already holds 12. Callers must therefore go by the result, not by out.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

void setActive(const engine::ObjectRef& ref, bool active) {
    if (auto* o = ref.get()) o->setActive(active);
}

}  // namespace

void LevelManagerNew::onCreate() {
    // Erasing comes before FillList reads the store, so the list then shows the configured states
    // alone.
    if (Deleted) world().prefs().deleteAll();
    FillList();
}

void LevelManagerNew::FillList() {
    engine::SceneObject* templ = levelButton.get();
    engine::SceneObject* spacer = Spacer.get();
    if (!FK_WIRED(templ && spacer, "its level button template and its Spacer")) return;
    // Taken by reference: addButton records a stored unlock in LevelList2 itself.
    for (level2& record : LevelList2) addButton(record, *templ, *spacer);
    SaveAll();
}

void LevelManagerNew::addButton(level2& record, engine::SceneObject& templ,
                                engine::SceneObject& spacer) {
    engine::PrefStore& prefs = world().prefs();
    engine::SceneObject& copy = world().instantiate(templ, templ.localPosition());
    auto* button = copy.getComponent<LevelButtonNew>();
    auto* ui = copy.getComponent<engine::Button>();
    if (!button || !ui) {
        engine::logLine("LevelManagerNew: the level button template lacks a LevelButtonNew or a "
                        "Button; level " + record.LevelText + " is not listed");
        // A copy without both components is removed and the loop goes on, so the other levels are
        // still listed.
        world().destroy(copy);
        return;
    }
    if (auto* label = button->LevelText.get()) label->setText(record.LevelText);
    if (auto* label = button->JustText.get()) label->setText(record.JustText);

    // A stored 1 unlocks; anything else keeps the configured state, so a level configured
    // unlocked is never locked by the store.
    int number = 0;
    const bool numbered = levelNumber(record.LevelText, number);
    if (!numbered)
        engine::logLine("LevelManagerNew: level text \"" + record.LevelText +
                        "\" is not a level number; it keeps its configured lock and no stars");
    if (numbered && keys::read(prefs, keys::levelUnlocked(RestaurantName, number)) == 1) {
        record.UnLocked = 1;
        record.IsInteractable = true;
    }
    button->unlocked = record.UnLocked;
    ui->interactable = record.IsInteractable;
    // The handlers run long after this call, so they hold handles and look up the manager and
    // button at each click instead of keeping raw pointers.
    engine::Ref<LevelManagerNew> self(this);
    engine::Ref<LevelButtonNew> handle(button);
    ui->addClick([self, handle] {
        if (auto* manager = self.get()) manager->loadLevelOf(handle);
    });
    // A locked level says which level opens it: a star won in the one before.
    if (numbered && number > 1) {
        // Level 1 has none before it and gets no such message; a refused tap on level 5 names
        // level 4.
        ui->addRefused([self, number] {
            if (auto* manager = self.get()) text::TapNotice::say(manager->world(), text::winAStarIn(number - 1));
        });
    }

    // A score of 2 shows the first two stars and hides the third. A score of 0, or one outside 1
    // to 3, leaves all three as the template has them.
    const int stars = numbered ? keys::read(prefs, keys::levelScore(RestaurantName, number)) : 0;
    if (stars >= 1 && stars <= 3) {
        setActive(button->Star1, true);
        setActive(button->Star2, stars >= 2);
        setActive(button->Star3, stars >= 3);
    }
    // Keeps its place relative to the Spacer, as laid out in the template.
    const engine::Vec2 local = templ.localPosition();
    // The parent is set first, so the template's local position, rotation and scale are then
    // applied relative to the Spacer.
    copy.setParent(&spacer);
    copy.setLocalPosition(local);
    copy.setLocalRotation(templ.localRotation());
    copy.setLocalScale(templ.localScale());
    copy.name = "Level" + record.LevelText;
}

// Finds the buttons by tag and takes each number from its visible label, not from LevelList2;
// labels that are no number are skipped. Locked levels are written as well, with their configured
// value. Since addButton has already taken over every stored 1, writing back does not lock a level
// the player had opened.
void LevelManagerNew::SaveAll() {
    std::vector<engine::SceneObject*> buttons;
    world().findAllWithTag(tag::kLevelButton, buttons);
    for (engine::SceneObject* o : buttons) {
        auto* button = o->getComponent<LevelButtonNew>();
        engine::Text* label = button ? button->LevelText.get() : nullptr;
        int number = 0;
        if (!label || !levelNumber(label->text(), number)) continue;
        keys::write(world().prefs(), keys::levelUnlocked(RestaurantName, number), button->unlocked);
    }
}

void LevelManagerNew::DeleteAll() { world().prefs().deleteAll(); }

void LevelManagerNew::loadLevels(const std::string& value) {
    if (!world().loadScene(value))
        engine::logLine("LevelManagerNew: there is no scene named " + value + " yet; staying here");
}

void LevelManagerNew::loadLevelOf(const engine::Ref<LevelButtonNew>& handle) {
    LevelButtonNew* button = handle.get();
    engine::Text* label = button ? button->LevelText.get() : nullptr;
    // The scene's name is the restaurant's name followed directly by the label, with no separator.
    // A button or label that is gone loads nothing.
    if (label) loadLevels(RestaurantName + label->text());
}

void LevelManagerNew::describe(engine::FieldVisitor& v) {
    v.field("RestaurantName", RestaurantName);
    v.field("Deleted", Deleted);
    v.field("levelButton", levelButton);
    v.field("Spacer", Spacer);
}
