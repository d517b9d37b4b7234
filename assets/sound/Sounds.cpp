// The recipes of every sound of the game. Each returns a finished, normalised mono buffer.
#include <cmath>

#include "Synth.h"

namespace snd {
namespace {

// Centre frequencies in Hz of three formants; voice multiplies all of them by its formant scale,
// so 1.17 moves kA's first from 800 to 936.
constexpr Vowel kA{800, 1150, 2900}, kE{450, 1900, 2600}, kO{480, 820, 2800}, kU{340, 720, 2500},
    kM{280, 900, 2200};

// The fades come first so that the peak is measured on what remains: in the other order, a sound
// whose loudest sample lay in a faded edge would end up quieter than asked. The looping sounds use
// 5 ms fades of their own, as a 20 ms fade-out would leave a longer dip at each repeat.
Buffer finished(Buffer b, double peak = 0.85) {
    fadeEdges(b, 0.002, 0.02);
    normalize(b, peak);
    return b;
}

Buffer bell() {
    return finished(strike({{1320, 1.0, 0.5}, {1320 * 2.76, 0.4, 0.22}, {1320 * 5.4, 0.2, 0.1}, {660, 0.3, 0.6}}, 1.3));
}

// "Mm-ah!" rising: a pleased customer. "Oh..." falling: a disappointed one.
Buffer happyVoice(double pitch, double formants) {
    // The fields are start, length, pitch from and to, vowel from and to. At pitch 125 the first
    // syllable glides from 125 to 143.75 Hz, and after a 40 ms gap the second goes from 156.25 to
    // 200 Hz.
    return finished(voice({{0.0, 0.16, pitch * 1.0, pitch * 1.15, kM, kA},
                           {0.2, 0.3, pitch * 1.25, pitch * 1.6, kA, kE}},
                          formants, 0.04));
}
Buffer sadVoice(double pitch, double formants) {
    return finished(voice({{0.0, 0.25, pitch * 1.2, pitch * 1.05, kA, kO},
                           {0.28, 0.5, pitch * 1.0, pitch * 0.7, kO, kU}},
                          formants, 0.08));
}

Buffer spoonPick() {
    Buffer b = strike({{2600, 0.6, 0.05}, {4100, 0.4, 0.03}, {6200, 0.2, 0.02}}, 0.25);
    Noise n(3);
    Biquad bp = Biquad::bandPass(3000, 2);
    mixInto(b, render(0.12, [&](double t) { return bp(n.white()) * envAD(t, 0.01, 0.03); }), 0.0, 0.8);
    return finished(b, 0.7);
}

Buffer spoonDrop() {
    // A soft plop of food landing, then the spoon's small tap.
    Noise n(5);
    Biquad lp = Biquad::lowPass(700, 1.2);
    Buffer b = render(0.3, [&](double t) {
        // The phase is (180 - 300t)t, so the pitch heard is its slope, 180 - 600t: 120 Hz at 0.1
        // s, and zero only at the buffer's end, 0.3 s.
        const double thud = std::sin(2 * M_PI * (180 - 300 * t) * t) * envAD(t, 0.004, 0.05);
        return thud + 0.6 * lp(n.white()) * envAD(t, 0.003, 0.06);
    });
    mixInto(b, strike({{2300, 0.25, 0.04}, {3700, 0.15, 0.025}}, 0.15), 0.05);
    return finished(b, 0.75);
}

Buffer frying() {
    // Sizzle: hissing noise with random crackles; long enough to loop while the fryer works.
    Noise n(11), crackle(12);
    Biquad hp = Biquad::highPass(2500), bp = Biquad::bandPass(5200, 0.8);
    double pop = 0;
    Buffer b = render(3.0, [&](double t) {
        const double hiss = bp(hp(n.white())) * (0.55 + 0.15 * std::sin(2 * M_PI * 1.3 * t));
        // white() is spread over -1 to 1, so passing 0.9985 has a chance of 0.00075 per sample,
        // about 33 crackles a second. Each sets pop to 1, and the factor 0.985 brings it down to
        // 37% in about 1.5 ms.
        if (crackle.white() > 0.9985) pop = 1.0;
        pop *= 0.985;
        return hiss + pop * n.white() * 0.9;
    });
    fadeEdges(b, 0.005, 0.005);
    normalize(b, 0.6);
    return b;
}

Buffer pouring() {
    Noise n(21);
    Biquad bp = Biquad::bandPass(900, 3), lp = Biquad::lowPass(2500);
    Buffer b = silence(2.0);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // Retuning every 64 samples, about 1.5 ms, follows the gurgle without working out new
        // coefficients for each sample. The 300t term lifts the middle of the wobble from 800 to
        // 1400 Hz over the two seconds.
        if (i % 64 == 0) bp.retune(800 + 350 * std::sin(2 * M_PI * 3.1 * t) + 200 * std::sin(2 * M_PI * 7.7 * t) + 300 * t, 3, 0);
        b[i] = static_cast<float>(bp(lp(n.white())) * envASR(t, 0.12, 1.6, 0.28));
    }
    return finished(b, 0.65);
}

Buffer cupDown() {
    Buffer b = strike({{2200, 0.5, 0.09}, {3950, 0.35, 0.06}, {5400, 0.15, 0.04}}, 0.4);
    mixInto(b, render(0.1, [](double t) { return std::sin(2 * M_PI * 140 * t) * envAD(t, 0.002, 0.025); }), 0.0, 0.8);
    return finished(b, 0.75);
}

Buffer coins() {
    Buffer b = silence(0.7);
    const double times[] = {0.0, 0.07, 0.12, 0.2, 0.26, 0.33};
    for (int k = 0; k < 6; ++k) {
        // The remainder scatters the pitches without a random source: k = 0 to 5 gives 0, 2, 4, 1,
        // 3, 0, hence 3200, 3960, 4720, 3580, 4340 and 3200 Hz.
        const double f = 3200 + 380 * ((k * 7) % 5);
        mixInto(b, strike({{f, 0.6, 0.12}, {f * 1.47, 0.4, 0.08}, {f * 2.03, 0.2, 0.05}}, 0.35), times[k], 1.0 - k * 0.1);
    }
    return finished(b);
}

Buffer fanfare() {
    Buffer b = silence(1.8);
    const int notes[] = {72, 76, 79};
    // Notes of 0.2 s start 0.16 s apart, so each overlaps the next by 40 ms, and the third still
    // sounds when the chord enters at 0.5 s.
    for (int k = 0; k < 3; ++k) mixInto(b, brass(noteHz(notes[k]), 0.2), k * 0.16, 0.7);
    for (int n : {72, 76, 79, 84}) mixInto(b, brass(noteHz(n), 1.1), 0.5, 0.45);
    for (int n : {84, 88, 91}) mixInto(b, chime(noteHz(n), 1.0), 0.5 + (n - 84) * 0.02, 0.25);
    return finished(b);
}

Buffer pop() {
    return finished(render(0.16, [](double t) {
        // f is multiplied by t, so the pitch heard is the slope of that product: it starts at 1100
        // Hz, dips to about 78 Hz at 40 ms and then climbs back towards 200 Hz.
        const double f = 200 + 900 * std::exp(-t / 0.02);
        return std::sin(2 * M_PI * f * t) * envAD(t, 0.001, 0.04);
    }));
}

// A star landing on the results: a bright pop under a bell note, one step higher for each star.
Buffer starLanding(int star) {
    // star indexes this table, so it must be 0, 1 or 2.
    const int notes[3] = {84, 88, 91};
    Buffer b = silence(0.9);
    mixInto(b, pop(), 0.0, 0.5);
    mixInto(b, chime(noteHz(notes[star]), 0.8), 0.01, 0.6);
    mixInto(b, chime(noteHz(notes[star] + 12), 0.4), 0.03, 0.2);
    return finished(b);
}

Buffer failure() {
    // The classic descending "wah wah wah waah".
    Buffer b = silence(2.0);
    const int notes[] = {67, 66, 65, 64};
    for (int k = 0; k < 4; ++k) {
        const double len = k == 3 ? 0.9 : 0.32;
        // An octave below the table: the last note is 52, about 165 Hz. Starts are 0.34 s apart
        // and the short notes last 0.32 s, which leaves 20 ms of silence between them.
        const double f = noteHz(notes[k] - 12);
        Biquad lp = Biquad::lowPass(900, 1.5);
        double phase = 0;
        mixInto(b, render(len, [&, f, k](double t) {
                    const double vib = k == 3 ? 0.03 * std::sin(2 * M_PI * 6 * t) : 0.0;
                    // Adding up the phase makes the vibrato bend the pitch itself; a wavering
                    // frequency multiplied by t would swing ever wider as t grows. Keeping phase
                    // between 0 and 1 turns 2 * phase - 1 into a sawtooth.
                    phase += f * (1 + vib) / kRate;
                    phase -= std::floor(phase);
                    return lp(2 * phase - 1) * envASR(t, 0.03, len - 0.12, 0.1);
                }),
                k * 0.34);
    }
    return finished(b, 0.8);
}

Buffer click() {
    Noise n(31);
    Biquad bp = Biquad::bandPass(3500, 1.5);
    return finished(render(0.06, [&](double t) {
                        return 0.6 * std::sin(2 * M_PI * 1500 * t) * envAD(t, 0.0005, 0.012) +
                               bp(n.white()) * envAD(t, 0.0003, 0.004);
                    }),
                    0.7);
}

Buffer burning() {
    // Charcoal: a low roar with sharp crackles; loops under the grill.
    Noise n(41), crackle(42);
    Biquad lp = Biquad::lowPass(400, 0.8), bp = Biquad::bandPass(2500, 1.5);
    double pop = 0;
    Buffer b = render(3.0, [&](double t) {
        const double roar = lp(n.white()) * (0.8 + 0.2 * std::sin(2 * M_PI * 0.7 * t));
        // Passing 0.9992 happens about 18 times a second, and 0.96 per sample takes a crackle to
        // 37% in about 0.6 ms, so these are rarer and sharper than the fryer's.
        if (crackle.white() > 0.9992) pop = 1.0;
        pop *= 0.96;
        return roar + pop * bp(n.white()) * 2.5;
    });
    fadeEdges(b, 0.005, 0.005);
    normalize(b, 0.6);
    return b;
}

Buffer whoosh() {
    Noise n(51);
    Biquad bp = Biquad::bandPass(600, 1.2);
    Buffer b = silence(0.35);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // The centre climbs from 500 to 1550 Hz over 0.35 s, while the half sine below swells to
        // its loudest in the middle.
        if (i % 64 == 0) bp.retune(500 + 3000 * t, 1.2, 0);
        b[i] = static_cast<float>(bp(n.white()) * std::sin(M_PI * t / 0.35));
    }
    return finished(b, 0.6);
}

Buffer breadTake() {
    // A soft papery pat of a bread put on the counter.
    Noise n(61);
    Biquad bp = Biquad::bandPass(1400, 0.9);
    Buffer b = render(0.18, [&](double t) { return bp(n.white()) * envAD(t, 0.006, 0.04); });
    mixInto(b, render(0.1, [](double t) { return std::sin(2 * M_PI * 220 * t) * envAD(t, 0.002, 0.02); }), 0.0, 0.5);
    return finished(b, 0.6);
}

// The grill. Sizzle: meat fat spitting on charcoal, lower and more crackly than the fryer; long
// enough to loop while something cooks.
Buffer sizzle() {
    Noise n(71), spit(72);
    Biquad hp = Biquad::highPass(1800), bp = Biquad::bandPass(4200, 0.7), lp = Biquad::lowPass(600);
    double pop = 0, popFreq = 3000;
    Biquad popBand = Biquad::bandPass(3000, 4);
    Buffer b = render(3.0, [&](double t) {
        const double hiss = bp(hp(n.white())) * (0.45 + 0.12 * std::sin(2 * M_PI * 0.9 * t));
        if (spit.white() > 0.9975) {
            pop = 1.0;
            // A second draw gives each spit its own band: -1, 0 and 1 give 1800, 3100 and 4400 Hz.
            // The band moves only when a new spit starts, so it holds still while one dies away.
            popFreq = 1800 + 2600 * (0.5 + 0.5 * spit.white());
            popBand.retune(popFreq, 4, 0);
        }
        pop *= 0.992;
        return hiss + 0.25 * lp(n.white()) + pop * popBand(n.white()) * 3.0;
    });
    fadeEdges(b, 0.005, 0.005);
    normalize(b, 0.6);
    return b;
}

// A skewer laid on the grate: a bright metal tap, then a short burst of sizzle.
Buffer skewerDown() {
    Buffer b = strike({{1900, 0.5, 0.05}, {3300, 0.35, 0.035}, {5100, 0.2, 0.02}}, 0.3);
    Noise n(75);
    Biquad hp = Biquad::highPass(2500);
    // This ends at 0.03 + 0.28 = 0.31 s, past the strike's 0.3 s, so mixInto lengthens the buffer.
    mixInto(b, render(0.28, [&](double t) { return hp(n.white()) * envASR(t, 0.02, 0.1, 0.16); }), 0.03, 0.5);
    return finished(b, 0.7);
}

// An item is done: two bright rising notes.
Buffer cooked() {
    Buffer b = silence(0.55);
    mixInto(b, chime(noteHz(81), 0.4), 0.0, 0.7);
    mixInto(b, chime(noteHz(88), 0.45), 0.1, 0.8);
    return finished(b, 0.75);
}

// An item burns: a flare of flame (a rising rush of noise), crackles and a dull low drop.
Buffer burnt() {
    Noise n(81), crackle(82);
    Biquad bp = Biquad::bandPass(400, 0.9);
    double pop = 0;
    Buffer b = silence(0.9);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        // The centre climbs from 300 to 940 Hz in the first 0.4 s, then min holds it there while
        // the noise fades.
        if (i % 64 == 0) bp.retune(300 + 1600 * std::min(t, 0.4), 0.9, 0);
        if (crackle.white() > 0.997) pop = 1.0;
        pop *= 0.97;
        b[i] = static_cast<float>(bp(n.white()) * envASR(t, 0.08, 0.3, 0.45) + pop * n.white() * 0.5);
    }
    double phase = 0;
    mixInto(b, render(0.5, [&](double t) {
                // Here the phase is added up step by step, so the pitch really is 220 - 300t and
                // reaches 70 Hz at 0.5 s; the multiplied form in spoonDrop falls twice as fast for
                // the same slope.
                phase += (220 - 300 * t) / kRate;
                return std::sin(2 * M_PI * phase) * envAD(t, 0.01, 0.15);
            }),
            0.12, 0.5);
    return finished(b, 0.75);
}

// Cola from the fountain: a bright, thin stream with the fizz rising as the glass fills.
Buffer colaPour() {
    Noise n(91), fizz(92);
    Biquad bp = Biquad::bandPass(1500, 2.5), hp = Biquad::highPass(5000);
    double pop = 0;
    Buffer b = silence(1.2);
    for (size_t i = 0; i < b.size(); ++i) {
        const double t = double(i) / kRate;
        if (i % 64 == 0) bp.retune(1200 + 500 * t + 180 * std::sin(2 * M_PI * 5.3 * t), 2.5, 0);
        // The threshold sinks with time, so bubbles go from about 22 a second at the start to
        // about 128 at 1.2 s. Their gain, 0.6t, grows from zero as well.
        if (fizz.white() > 0.999 - 0.004 * t) pop = 1.0;
        pop *= 0.9;
        b[i] = static_cast<float>(bp(n.white()) * envASR(t, 0.05, 0.85, 0.25) + pop * hp(n.white()) * 0.6 * t);
    }
    return finished(b, 0.6);
}

// A plate set down: the short ring of china and a soft knock.
Buffer plateClink() {
    Buffer b = strike({{1750, 0.5, 0.07}, {2960, 0.4, 0.05}, {4380, 0.25, 0.03}, {6100, 0.1, 0.02}}, 0.32);
    mixInto(b, render(0.08, [](double t) { return std::sin(2 * M_PI * 170 * t) * envAD(t, 0.002, 0.02); }), 0.0, 0.7);
    return finished(b, 0.7);
}

}  // namespace

// Nothing is synthesised here: each entry pairs a name with a recipe that runs when make is
// called. The noise seeds are fixed, so a recipe gives the same samples on each call. The female
// voices pair a higher pitch with formants raised by 17%.
std::vector<Clip> allClips() {
    return {
        {"Bell", bell},
        {"HappyMale", [] { return happyVoice(125, 1.0); }},
        {"SadMale", [] { return sadVoice(120, 1.0); }},
        {"HappyFemale", [] { return happyVoice(230, 1.17); }},
        {"SadFemale", [] { return sadVoice(220, 1.17); }},
        {"SpoonPick", spoonPick},
        {"SpoonDrop", spoonDrop},
        {"Frying", frying},
        {"Pouring", pouring},
        {"CupDown", cupDown},
        {"Coins", coins},
        {"Fanfare", fanfare},
        {"Pop", pop},
        {"ResultStar1", [] { return starLanding(0); }},
        {"ResultStar2", [] { return starLanding(1); }},
        {"ResultStar3", [] { return starLanding(2); }},
        {"Failure", failure},
        {"Click", click},
        {"Burning", burning},
        {"Whoosh", whoosh},
        {"BreadTake", breadTake},
        {"Sizzle", sizzle},
        {"SkewerDown", skewerDown},
        {"Cooked", cooked},
        {"Burnt", burnt},
        {"ColaPour", colaPour},
        {"PlateClink", plateClink},
    };
}

}  // namespace snd
