#include "Art.h"
namespace art {
void addHud(Registry&) {}
void addPanels(Registry&) {}
void addButtons(Registry&) {}
void addUpgrades(Registry&) {}
void addTutorials(Registry&) {}
}
