/*
 * Copies the level's income into its own static and label once, on creation.
 */
#include "results/finishIncome.h"

#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

void finishIncome::onCreate() {
    IncomeNumbers = ownLabel(*this);
    // Forces the showing even when the static still holds an equal sum from an earlier level.
    bool fresh = true;
    showNumber(IncomeNumbers.get(), todayIncome, finisScreenNumbers::todayIncome, fresh);
}
