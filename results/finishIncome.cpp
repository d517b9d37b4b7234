/*
 * Copies the level's income into its own class-wide value and shows it once, on creation.
 */
#include "results/finishIncome.h"

#include "engine/ClassValues.h"
#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

// The results screen's income, for the console's `state Class.field`.
static const engine::ClassValues kClassValues{finishIncome::kTypeName, {{"todayIncome", &finishIncome::todayIncome}}};

void finishIncome::onCreate() {
    IncomeNumbers = ownLabel(*this);
    // todayIncome outlives the screen, so it may already equal the new income; a true `fresh`
    // makes the new label get its text anyway.
    bool fresh = true;
    showNumber(IncomeNumbers.get(), todayIncome, finisScreenNumbers::todayIncome, fresh);
}
