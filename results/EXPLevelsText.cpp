/*
 * Reads the saved player level each frame and hands it to showNumber, first replacing an unset
 * level.
 */
#include "results/EXPLevelsText.h"

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"

void EXPLevelsText::onCreate() { ExpLvl = ownLabel(*this); }

void EXPLevelsText::update() {
    engine::PrefStore& prefs = world().prefs();
    float level = keys::read(prefs, keys::UserLevel);
    // Once 1 is saved, later frames read it back and skip the write.
    if (level == 0.0f) {
        level = 1.0f;
        keys::write(prefs, keys::UserLevel, level);
    }
    showNumber(ExpLvl.get(), TotalExpLvl, level, fresh_);
}
