#include "map/MainMenuMoney.h"

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"

void MainMenuMoney::onCreate() {
    if (!totalGameIncomeNum) totalGameIncomeNum = ownLabel(*this);
    update();  // so the first drawn frame already shows the number
}

void MainMenuMoney::update() {
    showNumber(totalGameIncomeNum.get(), totalGameMoney,
               keys::read(world().prefs(), keys::TotalGameMoney) - (flight ? flight->heldBack() : 0), fresh_);
}
