/*
 * Compiles the side panel template's members for the hummus menu here.
 */
#include "upgrades/FKUpgradesLeftMenu.h"

template class upgrades::UpgradeSidePanel<FKUpgradesLeftMenu>;
