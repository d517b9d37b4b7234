/*
 * Each frame hands the pending gold gift held by ExpCollected to showNumber for its label.
 */
#include "results/MoneyLvlUp.h"

#include "results/ExpCollected.h"
#include "results/NumberLabel.h"

void MoneyLvlUp::onCreate() { MoneyText = ownLabel(*this); }

void MoneyLvlUp::update() {
    showNumber(MoneyText.get(), Coins, ExpCollected::moneyGift, fresh_);
}
