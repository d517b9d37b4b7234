// Synthesiser building blocks and the WAV writer.
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace snd {

Buffer silence(double seconds) { return Buffer(static_cast<size_t>(seconds * kRate), 0.0f); }

// Calls f once per sample in time order from t = 0, so f may carry state such as a filter, a phase
// or a noise source. render(0.1, f) makes 4410 calls, all before it returns, so f may refer to the
// caller's locals.
Buffer render(double seconds, const std::function<double(double)>& f) {
    Buffer b(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<float>(f(double(i) / kRate));
    return b;
}

// a and b must be different buffers, since growing a would also change b's size. Sums are not
// limited and can pass 1, so normalising belongs after the last mix.
void mixInto(Buffer& a, const Buffer& b, double at, double gain) {
    const size_t off = static_cast<size_t>(at * kRate);
    if (a.size() < off + b.size()) a.resize(off + b.size(), 0.0f);
    for (size_t i = 0; i < b.size(); ++i) a[off + i] += static_cast<float>(b[i] * gain);
}

void normalize(Buffer& b, double peak) {
    float m = 0;
    for (float v : b) m = std::max(m, std::fabs(v));
    // A silent or empty buffer is left alone, as it has no peak to divide by.
    if (m <= 0) return;
    const float k = static_cast<float>(peak / m);
    for (float& v : b) v *= k;
}

void fadeEdges(Buffer& b, double in, double out) {
    const size_t ni = std::min(b.size(), size_t(in * kRate)), no = std::min(b.size(), size_t(out * kRate));
    for (size_t i = 0; i < ni; ++i) b[i] *= float(i) / ni;
    for (size_t i = 0; i < no; ++i) b[b.size() - 1 - i] *= float(i) / no;
}

// decay is a time constant: the level is 37% that long after the attack and only approaches zero,
// so the buffer's end cuts the tail.
double envAD(double t, double attack, double decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

double envASR(double t, double attack, double hold, double release) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    if (t < attack + hold) return 1;
    const double r = (t - attack - hold) / release;
    return r >= 1 ? 0 : 1 - r;
}

// Xorshift: the seed fixes the whole sequence and must not be zero, because zero would stay zero
// and give -1 for ever. The low 24 bits are then spread over -1 to 1.
double Noise::white() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ & 0xffffff) / double(0x7fffff) - 1.0;
}

void Biquad::retune(double freq, double q, int kind) {
    // The clamp keeps the frequency between 10 and 19845 Hz, inside half the sample rate. Only the
    // coefficients change below; the sample history stays, so a sweep can retune in mid-sound
    // without a restart.
    const double w = 2 * M_PI * std::clamp(freq, 10.0, kRate * 0.45) / kRate;
    const double alpha = std::sin(w) / (2 * q), c = std::cos(w);
    double nb0, nb1, nb2;
    if (kind == 0) {  // band-pass, 0 dB peak
        nb0 = alpha, nb1 = 0, nb2 = -alpha;
    } else if (kind == 1) {  // low-pass
        nb0 = (1 - c) / 2, nb1 = 1 - c, nb2 = (1 - c) / 2;
    } else {  // high-pass
        nb0 = (1 + c) / 2, nb1 = -(1 + c), nb2 = (1 + c) / 2;
    }
    const double a0 = 1 + alpha;
    b0 = nb0 / a0, b1 = nb1 / a0, b2 = nb2 / a0, a1 = -2 * c / a0, a2 = (1 - alpha) / a0;
}

Biquad Biquad::bandPass(double f, double q) {
    Biquad b;
    b.retune(f, q, 0);
    return b;
}
Biquad Biquad::lowPass(double f, double q) {
    Biquad b;
    b.retune(f, q, 1);
    return b;
}
Biquad Biquad::highPass(double f, double q) {
    Biquad b;
    b.retune(f, q, 2);
    return b;
}

double Biquad::operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    // The older samples move first, or x2 and y2 would receive the new values. One filter serves
    // one stream, as this history belongs to it.
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
}

Buffer strike(const std::vector<Partial>& partials, double seconds) {
    return render(seconds, [&](double t) {
        double s = 0;
        for (const auto& p : partials) s += p.gain * std::sin(2 * M_PI * p.freq * t) * envAD(t, 0.002, p.decay);
        return s;
    });
}

Buffer voice(const std::vector<Syllable>& syllables, double formantScale, double breath) {
    double end = 0;
    for (const auto& s : syllables) end = std::max(end, s.start + s.length);
    Buffer out = silence(end + 0.05);
    Noise noise(7);
    for (const auto& s : syllables) {
        Biquad f1, f2, f3;
        double phase = 0;
        Buffer b = silence(s.length);
        for (size_t i = 0; i < b.size(); ++i) {
            const double u = double(i) / b.size(), t = double(i) / kRate;
            // Smoothstep, slow at both ends: a quarter of the way through the syllable the glide
            // is only 16% done.
            const double ease = u * u * (3 - 2 * u);
            // A little vibrato keeps the voice from sounding like a machine.
            const double pitch = (s.pitchFrom + (s.pitchTo - s.pitchFrom) * ease) * (1 + 0.012 * std::sin(2 * M_PI * 5.5 * t));
            phase += pitch / kRate;
            phase -= std::floor(phase);
            const double pulse = (1 - 2 * phase) + breath * noise.white();
            auto lerp = [&](double a, double c) { return (a + (c - a) * ease) * formantScale; };
            // i = 0 counts, so the filters are tuned before the first sample; a new Biquad passes
            // its input unchanged.
            if (i % 32 == 0) {
                f1.retune(lerp(s.vowelFrom.f1, s.vowelTo.f1), 6, 0);
                f2.retune(lerp(s.vowelFrom.f2, s.vowelTo.f2), 8, 0);
                f3.retune(lerp(s.vowelFrom.f3, s.vowelTo.f3), 10, 0);
            }
            const double v = f1(pulse) * 1.0 + f2(pulse) * 0.6 + f3(pulse) * 0.25;
            // 0.03 + (length - 0.12) + 0.09 equals the length, so the fade ends with the syllable.
            // A syllable must last at least 0.12 s.
            b[i] = static_cast<float>(v * envASR(t, 0.03, s.length - 0.12, 0.09));
        }
        mixInto(out, b, s.start);
    }
    return out;
}

Buffer brass(double freq, double seconds) {
    Biquad lp = Biquad::lowPass(freq * 4, 0.9);
    double phase = 0;
    return render(seconds, [&, freq](double t) {
        phase += freq * (1 + 0.004 * std::sin(2 * M_PI * 5 * t)) / kRate;
        phase -= std::floor(phase);
        const double saw = 2 * phase - 1;
        return lp(saw) * envASR(t, 0.03, seconds - 0.15, 0.12);
    });
}

Buffer chime(double freq, double seconds) {
    return strike({{freq, 1.0, seconds * 0.35}, {freq * 2.0, 0.35, seconds * 0.2}, {freq * 3.01, 0.15, seconds * 0.12}},
                  seconds);
}

double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

bool writeWav(const std::string& file, Buffer samples, int rate) {
    if (rate < kRate && rate > 0) {
        // Whole steps only: 22050 gives 2. A rate of 20000 also gives 2, and the header then says
        // 22050, so the pitch stays right.
        const int step = kRate / rate;
        Biquad a = Biquad::lowPass(rate * 0.42), b = Biquad::lowPass(rate * 0.42);
        Buffer reduced;
        reduced.reserve(samples.size() / static_cast<size_t>(step) + 1);
        for (size_t i = 0; i < samples.size(); ++i) {
            // The samples that are dropped still go through the filters, which need the full
            // history. Two in series cut more steeply: for 22050 the cutoff is 9261 Hz and the new
            // limit 11025 Hz.
            const float v = static_cast<float>(b(a(samples[i])));
            if (i % static_cast<size_t>(step) == 0) reduced.push_back(v);
        }
        samples = std::move(reduced);
        rate = kRate / step;
    } else {
        rate = kRate;
    }
    std::ofstream f(file, std::ios::binary);
    if (!f) return false;
    // These write the machine's own byte order, and WAV is little-endian, so the host must be too.
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    f.write("RIFF", 4);
    u32(36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    u32(static_cast<uint32_t>(rate) * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(bytes);
    // Clamping comes first because a value past 1 would not fit in 16 bits.
    for (float v : samples) u16(static_cast<uint16_t>(static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767)));
    return static_cast<bool>(f);
}

}  // namespace snd
