// The short cues that tell the player what just happened in a level: a drop that was not taken,
// the clock running low, a player level reached while playing.
#include <cmath>

#include "Synth.h"

namespace snd {
namespace {

Buffer done(Buffer b, double peak) {
    fadeEdges(b, 0.002, 0.03);
    normalize(b, peak);
    return b;
}

// Two soft low notes stepping down, muffled: "no".
Buffer wrongDrop() {
    Biquad lp = Biquad::lowPass(900, 0.9);
    Buffer b = render(0.34, [&](double t) {
        const double f = t < 0.14 ? 220.0 : 165.0;
        const double local = t < 0.14 ? t : t - 0.14;
        const double saw = 2.0 * std::fmod(f * t, 1.0) - 1.0;
        return lp(saw) * envAD(local, 0.008, 0.09);
    });
    return done(b, 0.6);
}

// A clock ticking faster over a second and a half, the last ticks higher.
Buffer lowTime() {
    Buffer b = silence(1.6);
    double at = 0.0, gap = 0.34;
    for (int i = 0; i < 7; ++i, at += gap, gap *= 0.86) {
        const double f = i < 5 ? 1900.0 : 2500.0;
        mixInto(b, strike({{f, 0.7, 0.025}, {f * 2.1, 0.25, 0.015}}, 0.08), at, 0.6 + 0.06 * i);
    }
    return done(b, 0.7);
}

// A rising bright arpeggio with a chime on top: a player level reached.
Buffer levelUp() {
    Buffer b = silence(1.3);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) mixInto(b, chime(noteHz(notes[i]), 0.7), 0.09 * i, 0.7);
    mixInto(b, chime(noteHz(91), 0.9), 0.38, 0.4);
    return done(b, 0.8);
}

}  // namespace

std::vector<Clip> cueClips() {
    return {
        {"WrongDrop", wrongDrop},
        {"LowTime", lowTime},
        {"LevelUp", levelUp},
    };
}

}  // namespace snd
