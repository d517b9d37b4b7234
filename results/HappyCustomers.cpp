/*
 * Hands the level's happy-customer count to showNumber once, at creation; later changes to it are
 * not picked up here.
 */
#include "results/HappyCustomers.h"

#include "results/finisScreenNumbers.h"
#include "results/NumberLabel.h"

void HappyCustomers::onCreate() {
    happyNumbers = ownLabel(*this);
    bool fresh = true;
    showNumber(happyNumbers.get(), HappyCustomer, finisScreenNumbers::HappyCustomer, fresh);
}
