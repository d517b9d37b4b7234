/*
 * Shows the shared total once, on creation; it is read as it stands, not added up here from income
 * and tips.
 */
#include "results/finishTotalIncome.h"

#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

void finishTotalIncome::onCreate() {
    totalIncomeNumbers = ownLabel(*this);
    bool fresh = true;
    showNumber(totalIncomeNumbers.get(), todayTotalIncome, finisScreenNumbers::todayTotalIncome, fresh);
}
