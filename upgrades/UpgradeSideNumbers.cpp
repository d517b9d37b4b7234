/*
 * Each late update turns the stored selection and its level into one of three states: a step's
 * numbers, the `Max` object, or neither. `ValuesOf` supplies the figures, `sideValueWords` adds
 * sign and unit, and `say` writes them to the labels.
 */
#include "upgrades/UpgradeSideNumbers.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "text/Language.h"
#include "text/LiveWords.h"

namespace upgrades {

std::string sideValueWords(const SideValues& v, int value, std::string_view language) {
    const std::string number = (v.bonus ? "+" : "") + std::to_string(value);
    // Only seconds carry a unit: a bonus of 2 in gold gives "+2", in seconds "+2 s".
    if (v.unit != SideUnit::Seconds) return number;
    return text::liveWords(language, number + " s", number + " ث");
}

}  // namespace upgrades

namespace {
void show(engine::SceneObject* o, bool on) {
    // Acts only on a change, since it is called every frame.
    if (o && o->activeSelf() != on) o->setActive(on);
}
void say(engine::Text* label, const std::string& words) {
    if (label && label->text() != words) label->setText(words);
}
}  // namespace

void UpgradeSideNumbers::onCreate() {
    FK_WIRED(Upgrades && ValuesOf, "its restaurant's upgrades and their values");
    FK_WIRED(Change && From && To && Gold && Diamonds && Max, "its labels");
    language = text::storedLanguage(world().prefs());
    lateUpdate();
}

void UpgradeSideNumbers::lateUpdate() {
    if (!Upgrades || !ValuesOf) return;
    const engine::PrefStore& prefs = world().prefs();
    const std::string selected = keys::read(prefs, Upgrades->selection);
    // The name is checked before it serves as a level key; an unknown one gives -1, which hides
    // both objects.
    const int level = Upgrades->find(selected) ? keys::read(prefs, keys::IntKey{selected}) : -1;
    // Levels 0 to 2 can have a next step; at 3 `ValuesOf` is not called.
    const std::optional<upgrades::SideValues> values =
        level >= 0 && level < 3 ? ValuesOf(*Upgrades, selected, level) : std::nullopt;
    show(Max.get(), level == 3);
    show(Change.get(), values.has_value());
    shown = values || level == 3 ? selected + "/" + std::to_string(level) : std::string();
    // The labels keep their last words while `Change` is hidden.
    if (!values) return;
    say(From.get(), upgrades::sideValueWords(*values, values->from, language));
    say(To.get(), upgrades::sideValueWords(*values, values->to, language));
    say(Gold.get(), std::to_string(values->gold));
    say(Diamonds.get(), std::to_string(values->diamonds));
}

void UpgradeSideNumbers::describe(engine::FieldVisitor& v) {
    v.field("language", language);
    v.field("shown", shown);
    v.field("Change", Change);
    v.field("Max", Max);
}
