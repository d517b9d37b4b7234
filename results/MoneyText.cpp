/*
 * Each frame hands the class-wide Money of MoneyCollected to showNumber for its label.
 */
#include "results/MoneyText.h"

#include "results/MoneyCollected.h"
#include "results/NumberLabel.h"

void MoneyText::onCreate() { Numbers = ownLabel(*this); }

void MoneyText::update() {
    showNumber(Numbers.get(), TotalMoneyCollected, MoneyCollected::Money, fresh_);
}
