#include "results/CustomersNumberCode.h"

#include "hummus/CusomerManager.h"
#include "results/NumberLabel.h"

void CustomersNumberCode::onCreate() { Numbers = ownLabel(*this); }

void CustomersNumberCode::update() {
    showNumber(Numbers.get(), customersNumber, CusomerManager::NumberofCustomers, fresh_);
}
