/*
 * Copies the shared count into its own field and label once, on creation; `fresh` starts true so
 * that a count of 0 is written too.
 */
#include "results/SadCustomers.h"

#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

void SadCustomers::onCreate() {
    sadNumbers = ownLabel(*this);
    bool fresh = true;
    showNumber(sadNumbers.get(), SadCustomer, finisScreenNumbers::SadCustomers, fresh);
}
