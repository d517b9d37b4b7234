#pragma once
// The music's own mixer: the sections of a track played one after another in the track's order
// (then from the start again), an optional layer played in time over them, and a crossfade from
// the track before. The sound device's output pulls stereo frames from render() on its own
// thread; the main thread starts tracks and turns the layer on and off. Every fade runs on the
// clock of the frames rendered, so what is heard never depends on the game's frame rate.
//
// The samples are kept as decoded: mono, 16 bits, at the files' own rate (a fraction of what a
// device's sample format would take); render() resamples them to the device's rate.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct Pcm {
    int rate = 22050;
    std::vector<int16_t> samples;
};

class MusicMix {
public:
    static constexpr float kCrossfadeSeconds = 1.5f;
    static constexpr float kLayerFadeSeconds = 2.0f;

    struct Track {
        std::vector<std::shared_ptr<const Pcm>> sections;
        std::vector<int> order;              // indexes into `sections`
        std::shared_ptr<const Pcm> layer;    // null: none
    };

    // Fades the playing track out and this one in. A track without sections stops the music.
    void start(Track track);
    void stop();
    // Fades the current track's layer in (true) or out.
    void setLayer(bool on);
    void setVolume(float volume);

    // Writes `frames` frames of `channels` interleaved 16-bit samples at `rate` Hz.
    void render(int16_t* out, int frames, int channels, int rate);

    // What plays, for tests and the console: the current track's place in its order, its gain
    // and its layer's gain (0 to 1), and the gain of the track fading out (0 when none).
    struct State {
        bool playing = false;
        int slot = 0;
        float gain = 0.0f, layerGain = 0.0f, fadingGain = 0.0f;
    };
    State state() const;

private:
    struct Deck {
        Track track;
        size_t slot = 0;
        double pos = 0.0;  // in the section's samples
        float gain = 0.0f, target = 1.0f;
        float layerGain = 0.0f, layerTarget = 0.0f;
    };
    static float sample(const Pcm& pcm, double pos);
    float next(Deck& d, int rate);

    mutable std::mutex mutex_;
    std::unique_ptr<Deck> current_, fading_;
    float volume_ = 1.0f;
};

}  // namespace engine
