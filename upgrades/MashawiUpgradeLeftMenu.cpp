/*
 * Builds the shared side panel's code for the grill menu here.
 */
#include "upgrades/MashawiUpgradeLeftMenu.h"

template class upgrades::UpgradeSidePanel<MashawiUpgradeLeftMenu>;
