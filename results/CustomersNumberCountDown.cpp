/*
 * Picks one restaurant's shared waiting count by name each frame and hands it to showNumber.
 */
#include "results/CustomersNumberCountDown.h"

#include "core/LevelCounters.h"
#include "results/NumberLabel.h"

void CustomersNumberCountDown::onCreate() { Numbers = ownLabel(*this); }

void CustomersNumberCountDown::update() {
    // The field's own value is the fallback, so an unmatched name brings in no new count.
    int waiting = customersNumber;
    if (Restaurant == kGrillRestaurant) {
        waiting = core::LevelCounters::grillCustomersWaiting;
    } else if (Restaurant == kHummusRestaurant) {
        waiting = core::LevelCounters::hummusCustomersWaiting;
    }
    showNumber(Numbers.get(), customersNumber, waiting, fresh_);
}
