/*
 * Each frame hands the pending diamond gift held by ExpCollected to showNumber for its label.
 */
#include "results/DiamondsLvlUp.h"

#include "results/ExpCollected.h"
#include "results/NumberLabel.h"

void DiamondsLvlUp::onCreate() { DiamondsText = ownLabel(*this); }

void DiamondsLvlUp::update() {
    showNumber(DiamondsText.get(), Diamonds, ExpCollected::diamondsGift, fresh_);
}
