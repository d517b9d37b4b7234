/*
 * Defines an addTutorials that registers nothing and leaves its registry untouched.
 */
#include "Art.h"
namespace art {
void addTutorials(Registry&) {}
}
