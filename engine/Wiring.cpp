/*
 * Turns a failed wiring check into one line that is logged first, then printed to stderr before
 * the abort if faults stop the program.
 */
#include "engine/Wiring.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/Log.h"
#include "engine/SceneObject.h"

namespace engine {

bool wiringFaultsStop() {
#if !defined(NDEBUG) || defined(FK_SANITIZE_BUILD)
    // A sanitizer build stops even when NDEBUG is defined.
    return true;
#else
    return false;
#endif
}

bool wiringFault(const Component& component, const char* condition, const char* what) {
    const std::string line = "wiring: " + std::string(component.typeName()) + " on " +
                             component.object().name + ": needs " + what + " (" + condition + ")";
    logLine(line);
    if (wiringFaultsStop()) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::abort();
    }
    return false;
}

}  // namespace engine
