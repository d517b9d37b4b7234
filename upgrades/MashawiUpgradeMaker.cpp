/*
 * Compiles the shared buy rule once for the grill's button.
 */
#include "upgrades/MashawiUpgradeMaker.h"

template class upgrades::UpgradeMaker<MashawiUpgradeMaker>;
