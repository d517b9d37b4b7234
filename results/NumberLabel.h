#pragma once
// The small counters of the level and the results screen put one number on the UI text label of
// their own object. A counter refreshed every frame rewrites its label only when the number
// changes, so a steady frame formats no text.
#include <string>

#include "engine/Component.h"
#include "engine/Format.h"
#include "engine/Ui.h"
#include "engine/World.h"  // the handles' inline definitions

// The label on the component's own object; a counter built without one is miswired (see
// engine/Wiring.h): none is returned, and the counter shows nothing.
engine::Text* ownLabel(engine::Component& owner);

inline std::string numberText(int v) { return engine::formatInt(v); }
inline std::string numberText(float v) { return engine::formatFloat(v); }

// Shows `value` on `label` and keeps it in `shown`, the component's field for the last value
// shown; does nothing when `value` is already shown. `fresh` is true until the first showing.
template <class T>
void showNumber(engine::Text* label, T& shown, T value, bool& fresh) {
    if (!fresh && shown == value) return;
    shown = value;
    fresh = false;
    if (label) label->setText(numberText(value));
}
