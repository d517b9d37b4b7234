#pragma once
// A small synthesiser for the game's short sounds: oscillators, noise, envelopes, a few
// filters and a formant voice, all on mono float buffers at 44100 Hz, written as 16-bit WAV.
#include <functional>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
using Buffer = std::vector<float>;

// Music is written at half the rate: its sections are long and their plucks and drums lose
// nothing a player hears, at half the size on disk and in memory.
constexpr int kMusicRate = kRate / 2;

struct Clip {
    std::string name;  // the clip name: <assets>/sounds/<name>.wav
    std::function<Buffer()> make;
    int rate = kRate;  // the file's rate; the buffer is made at kRate and reduced to it
};
// Every sound of the game, with its recipe.
std::vector<Clip> allClips();
// The music of each place: four sections of four bars ("Music/Hummus/1" to "4"), which the game
// plays in its own varied order (core/BackgroundMusic.cpp), and, in the restaurants, a livelier
// layer of the same length to play over them ("Music/Hummus/Lively").
std::vector<Clip> musicClips();
// The level's feedback cues ("WrongDrop", "LowTime", "LevelUp").
std::vector<Clip> cueClips();

// Writes 16-bit mono; a `rate` below kRate keeps every (kRate / rate)-th sample of the buffer
// filtered below the new rate's limit.
bool writeWav(const std::string& file, Buffer samples, int rate = kRate);

// --- building blocks ---
Buffer silence(double seconds);
// Fills `seconds` of samples from f(t, i).
Buffer render(double seconds, const std::function<double(double t)>& f);
// Adds `b` into `a` at `atSeconds`, scaled by `gain`; grows `a` when needed.
void mixInto(Buffer& a, const Buffer& b, double atSeconds, double gain = 1.0);
void normalize(Buffer& b, double peak = 0.85);
void fadeEdges(Buffer& b, double inSeconds, double outSeconds);

double envAD(double t, double attack, double decay);  // quick rise, exponential fall
double envASR(double t, double attack, double hold, double release);

class Noise {
public:
    explicit Noise(unsigned seed = 1) : s_(seed) {}
    double white();

private:
    unsigned s_;
};

// RBJ biquad: band-pass (constant peak), low-pass and high-pass.
class Biquad {
public:
    static Biquad bandPass(double freq, double q);
    static Biquad lowPass(double freq, double q = 0.707);
    static Biquad highPass(double freq, double q = 0.707);
    double operator()(double x);
    void retune(double freq, double q, int kind);

private:
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A struck metal or glass object: inharmonic partials with their own decays.
struct Partial {
    double freq, gain, decay;
};
Buffer strike(const std::vector<Partial>& partials, double seconds);

// A vowel voice: a glottal pulse train at a gliding pitch through three formant filters.
struct Vowel {
    double f1, f2, f3;
};
struct Syllable {
    double start, length;      // seconds
    double pitchFrom, pitchTo; // Hz
    Vowel vowelFrom, vowelTo;
};
Buffer voice(const std::vector<Syllable>& syllables, double formantScale, double breath);

// A note of a soft brass-like tone (filtered saw) or a bell-like sine.
Buffer brass(double freq, double seconds);
Buffer chime(double freq, double seconds);

double noteHz(int midi);

}  // namespace snd
