// The looping music of each place: a plucked oud-like melody over a drone, with a darbuka
// pattern (doum on the low skin, tek on the rim). Each loop is a whole number of bars and starts
// and ends on the same beat, so it repeats without a seam.
#include <cmath>
#include <cstring>

#include "Synth.h"

namespace snd {
namespace {

// Karplus-Strong: a noise burst circulating in a delay line, softened each pass.
Buffer pluck(double freq, double seconds, double brightness, unsigned seed) {
    const int n = static_cast<int>(seconds * kRate);
    const int period = std::max(2, static_cast<int>(kRate / freq));
    std::vector<double> line(static_cast<size_t>(period));
    Noise noise(seed);
    for (auto& v : line) v = noise.white();
    Buffer out(static_cast<size_t>(n));
    double last = 0;
    for (int i = 0; i < n; ++i) {
        const size_t k = static_cast<size_t>(i % period);
        const double v = line[k];
        line[k] = 0.996 * (brightness * v + (1 - brightness) * last);
        last = v;
        out[static_cast<size_t>(i)] = static_cast<float>(v * std::exp(-i / (kRate * 0.9)));
    }
    return out;
}

Buffer doum(unsigned seed) {
    Noise noise(seed);
    return render(0.35, [&](double t) {
        const double f = 70 + 60 * std::exp(-t / 0.03);
        return 0.9 * std::sin(2 * M_PI * f * t) * envAD(t, 0.002, 0.16) +
               0.1 * noise.white() * envAD(t, 0.001, 0.01);
    });
}

Buffer tek(unsigned seed) {
    Noise noise(seed);
    Biquad bp = Biquad::bandPass(3200, 1.8);
    return render(0.12, [&](double t) { return bp(noise.white()) * envAD(t, 0.001, 0.03); });
}

struct Tune {
    double bpm;
    int root;                   // midi note of the drone
    std::vector<int> scale;     // semitones above the root
    std::vector<int> melody;    // scale steps, one per eighth note; -1 rests
    const char* rhythm;         // one character per sixteenth: D doum, t tek, . rest
    double brightness;
};

Buffer play(const Tune& tune, int bars) {
    const double beat = 60.0 / tune.bpm;
    const double length = bars * 4 * beat;
    Buffer b = silence(length);
    // The drone: root and fifth, breathing once a bar.
    mixInto(b, render(length, [&](double t) {
        const double f = noteHz(tune.root - 12);
        const double swell = 0.75 + 0.25 * std::sin(2 * M_PI * t / (4 * beat));
        return swell * (0.5 * std::sin(2 * M_PI * f * t) + 0.25 * std::sin(2 * M_PI * f * 1.5 * t));
    }), 0, 0.16);
    const size_t steps = tune.melody.size();
    const int eighths = bars * 8;
    for (int i = 0; i < eighths; ++i) {
        const int step = tune.melody[static_cast<size_t>(i) % steps];
        if (step < 0) continue;
        const int octave = step / static_cast<int>(tune.scale.size());
        const int degree = step % static_cast<int>(tune.scale.size());
        const int midi = tune.root + 12 * octave + tune.scale[static_cast<size_t>(degree)];
        mixInto(b, pluck(noteHz(midi), 0.9, tune.brightness, 7 + static_cast<unsigned>(i)), i * beat / 2, 0.42);
    }
    const size_t sixteenths = std::strlen(tune.rhythm);
    for (int i = 0; i < bars * 16; ++i) {
        const char hit = tune.rhythm[static_cast<size_t>(i) % sixteenths];
        const double at = i * beat / 4;
        if (hit == 'D') mixInto(b, doum(static_cast<unsigned>(i)), at, 0.55);
        if (hit == 't') mixInto(b, tek(static_cast<unsigned>(i) + 99), at, 0.3);
    }
    // Whatever rings past the end comes back in at the start, so the loop has no seam.
    b.resize(static_cast<size_t>(length * kRate));
    normalize(b, 0.6);
    return b;
}

const std::vector<int> kHijaz{0, 1, 4, 5, 7, 8, 10};
const std::vector<int> kNahawand{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kAjam{0, 2, 4, 5, 7, 9, 11};

}  // namespace

std::vector<Clip> musicClips() {
    return {
        {"Music/Map", [] {
             return play({92, 62, kAjam,
                          {0, 2, 4, 2, 3, 1, 2, -1, 4, 5, 4, 3, 2, 1, 0, -1},
                          "D...t...D.t.t...", 0.55},
                         8);
         }},
        {"Music/Hummus", [] {
             return play({112, 62, kHijaz,
                          {0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 6, 5, 4, 3, -1, 4, 3, 2, 1, 2, 1, 0, -1},
                          "D..tD.t.t.D.t...", 0.6},
                         12);
         }},
        {"Music/Grill", [] {
             return play({100, 57, kNahawand,
                          {0, 0, 2, 3, 4, 3, 2, 0, 4, 5, 6, 5, 4, 3, 2, -1},
                          "D.t.D.ttD.t.t.t.", 0.5},
                         8);
         }},
    };
}

}  // namespace snd
