#pragma once
// FK_WIRED(condition, what): a component checks on creation that its scene builder wired it
// (a reference the builder must set, a child it must have). A miswired scene is a programmer
// error, so it is loud where programmers look: in debug and sanitizer builds the program stops
// with "wiring: CLASS on OBJECT: needs WHAT (condition)"; in a release build that line is logged
// and the component goes on as it would without the missing piece. Gives the condition, so a
// component can leave out what needs the piece:
//
//     if (!FK_WIRED(Ing, "its product template")) return;
//
// Bad data (a layout, a design, the store) is not wiring: it is reported, never asserted.
#include "engine/Component.h"

namespace engine {

// False after reporting (or, in a checked build, never returns).
bool wiringFault(const Component& component, const char* condition, const char* what);
// Whether a wiring fault stops the program (debug and sanitizer builds).
bool wiringFaultsStop();

}  // namespace engine

#define FK_WIRED(condition, what) \
    (static_cast<bool>(condition) || ::engine::wiringFault(*this, #condition, what))
