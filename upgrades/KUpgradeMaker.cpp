/*
 * Gives stations their first place when the menu's buy button is created; buying itself is left to
 * the UpgradeMaker template.
 */
#include "upgrades/KUpgradeMaker.h"

namespace {

constexpr int kHamamFromLevel = 4;       // the hamam bread station opens with level 4
constexpr int kContainersFromLevel = 18;  // the container station with level 18

// Only a stored 0 becomes 1, so a station already at 2 keeps its level at each later creation.
void giveFirstPlace(engine::PrefStore& prefs, keys::IntKey slots) {
    if (keys::read(prefs, slots) == 0) keys::write(prefs, slots, 1);
}

}  // namespace

void KUpgradeMaker::onCreate() {
    engine::PrefStore& prefs = world().prefs();
    const int lastUnlocked = keys::read(prefs, keys::lastUnlocked(keys::HummusRestaurant));
    giveFirstPlace(prefs, keys::RegSlots);
    // With 3 as the last unlocked level only RegSlots is given, with 4 HamamSlots as well, with 18
    // all three.
    if (lastUnlocked >= kHamamFromLevel) giveFirstPlace(prefs, keys::HamamSlots);
    if (lastUnlocked >= kContainersFromLevel) giveFirstPlace(prefs, keys::ContPortions);
}

template class upgrades::UpgradeMaker<KUpgradeMaker>;
