#include "Art.h"
namespace art {
void addUpgrades(Registry&) {}
void addTutorials(Registry&) {}
}
