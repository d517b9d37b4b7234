/*
 * Shows a line naming the level from which the selected upgrade's food is served, as long as the
 * restaurant's reached level is below it. Each update() works the level out again, 0 meaning
 * hidden, and rewrites the text only when the level or language changes.
 */
#include "upgrades/UpgradePaysFrom.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "text/Language.h"
#include "text/LiveWords.h"
#include "text/TapReasons.h"

void UpgradePaysFrom::onCreate() {
    FK_WIRED(Label, "its label");
    update();
}

void UpgradePaysFrom::update() {
    const engine::PrefStore& prefs = world().prefs();
    const std::string selected = prefs.getString(SelectionKey);
    const int reached = keys::read(prefs, keys::lastUnlocked(Restaurant));
    int level = 0;
    // With 20 listed, a reached level of 19 gives 20, and 20 gives 0.
    for (const auto& [upgrade, from] : ServedFrom)
        if (upgrade == selected && reached < from) level = from;
    // Reread even while the line is hidden, so language_ is current when it next shows.
    const bool languageChanged = text::reread(language_, prefs);
    engine::Text* label = Label.get();
    if (!label) return;
    engine::SceneObject& o = label->object();
    if (o.activeSelf() != (level > 0)) o.setActive(level > 0);
    if (level > 0 && (level != shownLevel || languageChanged)) {
        const text::Reason words = text::paysFromLevel(level);
        label->setText(text::liveWords(language_, words.english, words.arabic));
    }
    shownLevel = level;
}
