// The music of each place: a plucked oud-like melody over a drone, with a darbuka pattern (doum
// on the low skin, tek on the rim). Each place has four sections of four bars built from its
// tune: the tune, the tune a step higher with a busier drum, a quiet break of drone, drum and a
// sparse melody, and the tune an octave up. The game plays them in a varied order. A restaurant
// also has a livelier layer of the same length for a level's last seconds: a riq's jingles, a
// driving doum and a bright counter-melody. Every section is a whole number of bars and starts
// and ends on the beat, so any section can follow any other without a seam.
#include <cmath>
#include <cstring>
#include <string>

#include "Synth.h"

namespace snd {
namespace {

constexpr int kBars = 4;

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

// The riq's jingles: a bright shimmer of high noise.
Buffer jingle(unsigned seed) {
    Noise noise(seed);
    Biquad hp = Biquad::highPass(6500, 0.8);
    return render(0.1, [&](double t) { return hp(noise.white()) * envAD(t, 0.001, 0.035); });
}

struct Tune {
    double bpm;
    int root;                   // midi note of the drone
    std::vector<int> scale;     // semitones above the root
    std::vector<int> melody;    // scale steps, one per eighth note; -1 rests
    const char* rhythm;         // one character per sixteenth: D doum, t tek, . rest
    double brightness;
};

// How one section plays its tune.
struct Part {
    bool drone = true;
    int shift = 0;              // scale steps added to every note
    int everyNth = 1;           // plays every n-th note of the melody (1: all)
    int melodyStart = 0;        // the eighth of the melody the section starts on
    double melodyGain = 0.42;
    const char* rhythm = nullptr;  // another drum pattern; null: the tune's
    double drumGain = 1.0;
    const char* jingles = nullptr; // a riq pattern: J a jingle, . rest (per sixteenth)
};

int midiOf(const Tune& tune, int step) {
    const int n = static_cast<int>(tune.scale.size());
    const int octave = step >= 0 ? step / n : -((-step + n - 1) / n);
    const int degree = step - octave * n;
    return tune.root + 12 * octave + tune.scale[static_cast<size_t>(degree)];
}

void drums(Buffer& b, const char* pattern, int sixteenths, double sixteenth, double gain, unsigned seed) {
    const size_t n = std::strlen(pattern);
    for (int i = 0; i < sixteenths; ++i) {
        const char hit = pattern[static_cast<size_t>(i) % n];
        const double at = i * sixteenth;
        const unsigned s = seed + static_cast<unsigned>(i);
        if (hit == 'D') mixInto(b, doum(s), at, 0.55 * gain);
        if (hit == 't') mixInto(b, tek(s + 99), at, 0.3 * gain);
        if (hit == 'J') mixInto(b, jingle(s + 199), at, 0.22 * gain);
    }
}

Buffer play(const Tune& tune, const Part& part, unsigned seed) {
    const double beat = 60.0 / tune.bpm;
    const double length = kBars * 4 * beat;
    Buffer b = silence(length);
    if (part.drone)
        // The drone: root and fifth, breathing once a bar.
        mixInto(b, render(length, [&](double t) {
            const double f = noteHz(tune.root - 12);
            const double swell = 0.75 + 0.25 * std::sin(2 * M_PI * t / (4 * beat));
            return swell * (0.5 * std::sin(2 * M_PI * f * t) + 0.25 * std::sin(2 * M_PI * f * 1.5 * t));
        }), 0, 0.16);
    const size_t steps = tune.melody.size();
    for (int i = 0; i < kBars * 8; i += part.everyNth) {
        const int step = tune.melody[static_cast<size_t>(i + part.melodyStart) % steps];
        if (step < 0 || part.melodyGain <= 0) continue;
        mixInto(b, pluck(noteHz(midiOf(tune, step + part.shift)), 0.9, tune.brightness, seed + static_cast<unsigned>(i)),
                i * beat / 2, part.melodyGain);
    }
    drums(b, part.rhythm ? part.rhythm : tune.rhythm, kBars * 16, beat / 4, part.drumGain, seed * 31);
    if (part.jingles) drums(b, part.jingles, kBars * 16, beat / 4, part.drumGain, seed * 53);
    // What rings past the section's end is cut, as every section ends on the beat.
    b.resize(static_cast<size_t>(length * kRate));
    return b;
}

// The four sections and the layer of one place, all at one loudness so that they follow each
// other evenly.
std::vector<Clip> place(const std::string& name, const Tune& tune, const char* busyRhythm, bool layered) {
    const int scaleSize = static_cast<int>(tune.scale.size());
    const Part parts[] = {
        {},
        {.shift = 1, .melodyStart = 8, .rhythm = busyRhythm},
        {.everyNth = 2, .melodyStart = 4, .melodyGain = 0.34, .drumGain = 0.8},
        {.shift = scaleSize, .melodyStart = 12, .melodyGain = 0.36},
    };
    std::vector<Clip> clips;
    for (int i = 0; i < 4; ++i)
        clips.push_back({name + "/" + std::to_string(i + 1), [tune, part = parts[i], i] {
                             Buffer b = play(tune, part, 7 + 100 * static_cast<unsigned>(i));
                             normalize(b, 0.6);
                             return b;
                         }, kMusicRate});
    if (layered)
        clips.push_back({name + "/Lively", [tune, busyRhythm, scaleSize] {
                             const Part lively{.drone = false, .shift = 2 * scaleSize, .everyNth = 2,
                                               .melodyStart = 1, .melodyGain = 0.3, .rhythm = busyRhythm,
                                               .drumGain = 0.9, .jingles = "J.JJJ.JJJ.JJJ.J."};
                             Buffer b = play(tune, lively, 901);
                             normalize(b, 0.45);
                             return b;
                         }, kMusicRate});
    return clips;
}

const std::vector<int> kHijaz{0, 1, 4, 5, 7, 8, 10};
const std::vector<int> kNahawand{0, 2, 3, 5, 7, 8, 11};
const std::vector<int> kAjam{0, 2, 4, 5, 7, 9, 11};

}  // namespace

std::vector<Clip> musicClips() {
    std::vector<Clip> clips;
    const auto add = [&](std::vector<Clip> more) {
        for (Clip& c : more) clips.push_back(std::move(c));
    };
    add(place("Music/Map",
              {92, 62, kAjam, {0, 2, 4, 2, 3, 1, 2, -1, 4, 5, 4, 3, 2, 1, 0, -1}, "D...t...D.t.t...", 0.55},
              "D.t.t.D.D.t.t.t.", false));
    add(place("Music/Hummus",
              {112, 62, kHijaz,
               {0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 6, 5, 4, 3, -1, 4, 3, 2, 1, 2, 1, 0, -1},
               "D..tD.t.t.D.t...", 0.6},
              "D.ttD.t.D.ttD.tt", true));
    add(place("Music/Grill",
              {100, 57, kNahawand, {0, 0, 2, 3, 4, 3, 2, 0, 4, 5, 6, 5, 4, 3, 2, -1}, "D.t.D.ttD.t.t.t.", 0.5},
              "D.tDD.ttD.tDt.tt", true));
    return clips;
}

}  // namespace snd
