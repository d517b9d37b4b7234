/*
 * Joins the saved experience and the saved level-up threshold into one label text.
 */
#include "results/ExpText.h"

#include "engine/Format.h"
#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"

void ExpText::onCreate() { Exp = ownLabel(*this); }

void ExpText::update() {
    const engine::PrefStore& prefs = world().prefs();
    const float exp = keys::read(prefs, keys::XPPoints);
    const float next = keys::read(prefs, keys::PointsToLevelUp);
    // The text is rebuilt only when either number changes; fresh_ forces the first write even if
    // both are still 0.
    if (!fresh_ && exp == TotalExpCollected && next == NextLevelAt) return;
    fresh_ = false;
    TotalExpCollected = exp;
    NextLevelAt = next;
    if (Exp) Exp->setText(engine::formatFloat(exp) + "/" + engine::formatFloat(next));
}
