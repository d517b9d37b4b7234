#pragma once
// A restaurant upgrade's step as a level shows it (the level saved under the upgrade's key,
// clamped to 0..3) and its moment the first time: a step above the one the restaurant last showed
// (saved under "<upgrade>Seen") is new. Shared by everything a bought step changes in a level:
// the dining room's pieces and the kitchen stations' step marks.
//
// Every object showing an upgrade reads it on creation; the seen step is saved in their first
// update, once all of them have read the old one (otherwise only the first would see it new).
// The moment runs on unscaled time, so a paused level finishes it: a second after the level
// opens the thing pops in, with a little overshoot.
#include <string>
#include <string_view>

#include "engine/Prefs.h"

namespace core {

class NewStep {
public:
    static constexpr float kDelay = 1.0f;    // after the level opens
    static constexpr float kSeconds = 0.6f;  // the pop itself

    // The saved step of an upgrade's level, 0 to 3 (anything else clamped into it).
    static int stepOf(int level);
    // The scale of what pops in, `t` seconds after the level opened.
    static float popScale(float t);

    int step = 0;        // the step shown
    bool isNew = false;  // shown for the first time: the moment plays

    // On creation: the upgrade's step and whether it is new.
    void read(const engine::PrefStore& prefs, std::string_view upgrade);
    // One frame of the moment, `seconds` long: the pop's scale now. The first call saves the
    // seen step; once the pop is over `isNew` turns false.
    float advance(engine::PrefStore& prefs, float seconds);
    // Seconds since the level opened, while the moment plays.
    float age() const { return shown_; }

private:
    std::string upgrade_;
    float shown_ = 0.0f;
    bool saved_ = false;
};

}  // namespace core
