/*
 * Reads the clock's remaining time on each update and writes it, rounded up, to the label on its
 * own object, with a colour and a single cue for the last seconds.
 */
#include "results/ClockSeconds.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

int ClockSeconds::shownSeconds(float time) {
    if (!(time > 0.0f)) return 0;  // a NaN too
    // 2^31, the first float past the int range: a clock longer than that shows the largest int.
    if (time >= 2147483648.0f) return INT_MAX;
    // Rounding up keeps 1 on the label until the time is really out: 0.2 shows 1, 9.5 shows 10.
    return static_cast<int>(std::ceil(time));
}

void ClockSeconds::onCreate() {
    FK_WIRED(clock && object().getComponent<engine::Text>(), "its clock and a text label");
}

void ClockSeconds::update() {
    const ClockCode* c = clock.get();
    auto* label = object().getComponent<engine::Text>();
    if (!c || !label) return;
    const std::string shown = std::to_string(shownSeconds(c->time));
    if (label->text() != shown) label->setText(shown);
    const bool low = c->time <= kLowTime;
    label->color = low ? engine::Color{1.0f, 0.42f, 0.36f, 1.0f} : engine::Color{1.0f, 0.98f, 0.92f, 1.0f};
    // A clock already at 0 or below plays no cue.
    if (low && c->time > 0.0f && !lowTimeWarned) {
        lowTimeWarned = true;
        if (lowTimeSound) lowTimeSound->play();
    }
}
