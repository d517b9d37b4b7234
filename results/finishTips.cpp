/*
 * Copies the level's tips into its own static and label once; the local `fresh` forces the text
 * even for an unchanged sum.
 */
#include "results/finishTips.h"

#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

void finishTips::onCreate() {
    tipsNumbers = ownLabel(*this);
    bool fresh = true;
    showNumber(tipsNumbers.get(), todayTips, finisScreenNumbers::todayTips, fresh);
}
