// The short cues that tell the player what just happened: a drop that was not taken, the clock
// running low, a player level reached while playing, the fryer's and a tea pot's cooking done, a
// goal star won during a level, a purchase.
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

// The fryer's basket lifted: the sizzle dies away under a bright double ding.
Buffer falafelReady() {
    Noise n(31);
    Biquad hp = Biquad::highPass(2500, 0.7);
    Buffer b = render(0.7, [&](double t) { return 0.25 * hp(n.white()) * std::exp(-t / 0.12); });
    mixInto(b, chime(noteHz(84), 0.45), 0.05, 0.7);
    mixInto(b, chime(noteHz(91), 0.5), 0.16, 0.6);
    return done(b, 0.75);
}

// A full tea glass: a spoon's light clink on the glass, twice.
Buffer teaReady() {
    Buffer b = silence(0.6);
    for (int i = 0; i < 2; ++i)
        mixInto(b, strike({{2650, 0.8, 0.12}, {5310, 0.35, 0.06}, {7900, 0.15, 0.03}}, 0.4), 0.13 * i, 0.8 - 0.2 * i);
    return done(b, 0.7);
}

// A goal star won during the level: a sparkle of two quick high chimes rising to a held one.
Buffer goalStar() {
    Buffer b = silence(1.0);
    const int notes[] = {88, 91, 96};
    for (int i = 0; i < 3; ++i) mixInto(b, chime(noteHz(notes[i]), i == 2 ? 0.8 : 0.3), 0.07 * i, i == 2 ? 0.8 : 0.5);
    return done(b, 0.75);
}

// Something bought: coins dropping into a till and a warm chord.
Buffer purchase() {
    Buffer b = silence(0.9);
    for (int i = 0; i < 4; ++i)
        mixInto(b, strike({{3100.0 + 180 * i, 0.7, 0.05}, {6400.0 + 300 * i, 0.3, 0.03}}, 0.15), 0.05 * i, 0.5);
    for (int note : {67, 71, 74}) mixInto(b, chime(noteHz(note), 0.6), 0.22, 0.45);
    return done(b, 0.75);
}

}  // namespace

std::vector<Clip> cueClips() {
    return {
        {"WrongDrop", wrongDrop},
        {"LowTime", lowTime},
        {"LevelUp", levelUp},
        {"FalafelReady", falafelReady},
        {"TeaReady", teaReady},
        {"GoalStar", goalStar},
        {"Purchase", purchase},
    };
}

}  // namespace snd
