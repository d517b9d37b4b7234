/*
 * Mixes at most two tracks, each on its own deck: the current one and the one fading out. start()
 * and setLayer() only set targets; the gains move toward them frame by frame as render() calls
 * next(). One mutex guards the decks and the volume, since control and rendering run on different
 * threads.
 */
#include "engine/MusicMix.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Moves by at most `step` and stops exactly on the target, so a finished fade can be tested
// against 0.
float toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

void MusicMix::start(Track track) {
    // Declared before the lock, so it is destroyed after the lock is released: freeing the oldest
    // track's samples never holds up render().
    std::unique_ptr<Deck> old;
    auto deck = std::make_unique<Deck>();
    deck->track = std::move(track);
    // next() dereferences sections and wraps by their length without checks, so one bad index,
    // null section or empty section rejects the whole track. The current one still fades out then.
    const bool playable = !deck->track.order.empty() &&
                          std::all_of(deck->track.order.begin(), deck->track.order.end(), [&](int i) {
                              return i >= 0 && static_cast<size_t>(i) < deck->track.sections.size() &&
                                     deck->track.sections[static_cast<size_t>(i)] &&
                                     !deck->track.sections[static_cast<size_t>(i)]->samples.empty();
                          });
    std::lock_guard lock(mutex_);
    old = std::move(fading_);  // a third track cuts the oldest short
    fading_ = std::move(current_);
    if (fading_) fading_->target = 0.0f;
    if (playable) current_ = std::move(deck);
}

void MusicMix::stop() { start({}); }

void MusicMix::setLayer(bool on) {
    std::lock_guard lock(mutex_);
    if (current_) current_->layerTarget = on && current_->track.layer ? 1.0f : 0.0f;
}

void MusicMix::setVolume(float volume) {
    std::lock_guard lock(mutex_);
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

float MusicMix::sample(const Pcm& pcm, double pos) {
    const size_t n = pcm.samples.size();
    // The modulo keeps the index in range, and the last sample blends into the first. At position
    // 2.25 the result is three quarters of sample 2 and one quarter of sample 3.
    const size_t i = static_cast<size_t>(pos) % n;
    const float t = static_cast<float>(pos - std::floor(pos));
    const float a = pcm.samples[i], b = pcm.samples[(i + 1) % n];
    return (a + (b - a) * t) / 32768.0f;
}

// One output frame of a deck; the deck moves on by one frame of the output's rate.
float MusicMix::next(Deck& d, int rate) {
    const Pcm& section = *d.track.sections[static_cast<size_t>(d.track.order[d.slot])];
    float v = sample(section, d.pos);
    // The layer is read at the section's own position, wrapped to the layer's length, so it starts
    // over with each section.
    if (d.track.layer && d.layerGain > 0.0f && !d.track.layer->samples.empty())
        v += d.layerGain * sample(*d.track.layer, std::fmod(d.pos, static_cast<double>(d.track.layer->samples.size())));
    v *= d.gain;
    // At 44100 Hz a full crossfade takes 1.5 * 44100 = 66150 steps.
    d.gain = toward(d.gain, d.target, 1.0f / (kCrossfadeSeconds * static_cast<float>(rate)));
    d.layerGain = toward(d.layerGain, d.layerTarget, 1.0f / (kLayerFadeSeconds * static_cast<float>(rate)));
    // A 22050 Hz section on a 44100 Hz output advances half a sample per frame. The overshoot at
    // the end carries into the next section, so no time is lost at the seam.
    d.pos += static_cast<double>(section.rate) / rate;
    if (d.pos >= static_cast<double>(section.samples.size())) {
        d.pos -= static_cast<double>(section.samples.size());
        d.slot = (d.slot + 1) % d.track.order.size();
    }
    return v;
}

void MusicMix::render(int16_t* out, int frames, int channels, int rate) {
    std::unique_ptr<Deck> done;
    {
        std::lock_guard lock(mutex_);
        for (int f = 0; f < frames; ++f) {
            float v = 0.0f;
            if (current_) v += next(*current_, rate);
            if (fading_) v += next(*fading_, rate);
            // Two decks and a layer can add up to more than full scale; clamping before the
            // conversion prevents the 16-bit value from overflowing.
            const auto s = static_cast<int16_t>(std::clamp(v * volume_, -1.0f, 1.0f) * 32767.0f);
            for (int c = 0; c < channels; ++c) out[f * channels + c] = s;
        }
        if (fading_ && fading_->gain <= 0.0f) done = std::move(fading_);
    }
    // `done` lets go of its samples here, outside the lock.
}

MusicMix::State MusicMix::state() const {
    std::lock_guard lock(mutex_);
    State s;
    if (current_) {
        s.playing = true;
        s.slot = static_cast<int>(current_->slot);
        s.gain = current_->gain;
        s.layerGain = current_->layerGain;
    }
    if (fading_) s.fadingGain = fading_->gain;
    return s;
}

}  // namespace engine
