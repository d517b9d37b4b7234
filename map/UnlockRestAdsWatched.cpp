#include "map/UnlockRestAdsWatched.h"

#include "core/ProgressKeys.h"
#include "engine/World.h"
#include "results/NumberLabel.h"

void UnlockRestAdsWatched::onCreate() {
    if (!Numbers) Numbers = ownLabel(*this);
    update();  // so the first drawn frame already shows the number
}

void UnlockRestAdsWatched::update() {
    showNumber(Numbers.get(), numberOfAdsLeft,
               keys::read(world().prefs(), keys::MashawiRestUnlocked), fresh_);
}
