#include "map/MainMenuDiamondsText.h"

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"

void MainMenuDiamondsText::onCreate() {
    if (!DiamondsNum) DiamondsNum = ownLabel(*this);
    update();  // so the first drawn frame already shows the number
}

void MainMenuDiamondsText::update() {
    showNumber(DiamondsNum.get(), Diamonds, keys::read(world().prefs(), keys::TotalDiamonds) - (flight ? flight->heldBack() : 0),
               fresh_);
}
