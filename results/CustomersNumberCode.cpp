/*
 * Each frame hands the shared hummus waiting count to showNumber, along with the label found at
 * creation.
 */
#include "results/CustomersNumberCode.h"

#include "core/LevelCounters.h"
#include "results/NumberLabel.h"

void CustomersNumberCode::onCreate() { Numbers = ownLabel(*this); }

void CustomersNumberCode::update() {
    showNumber(Numbers.get(), customersNumber, core::LevelCounters::hummusCustomersWaiting, fresh_);
}
