#include "results/CustomersNumberCountDown.h"

#include "grill/MashawiCustomerManager.h"
#include "hummus/CusomerManager.h"
#include "results/NumberLabel.h"

void CustomersNumberCountDown::onCreate() { Numbers = ownLabel(*this); }

void CustomersNumberCountDown::update() {
    int waiting = customersNumber;
    if (Restaurant == kGrillRestaurant) {
        waiting = MashawiCustomerManager::NumberofCustomers;
    } else if (Restaurant == kHummusRestaurant) {
        waiting = CusomerManager::NumberofCustomers;
    }
    showNumber(Numbers.get(), customersNumber, waiting, fresh_);
}
