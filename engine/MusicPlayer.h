#pragma once
// The background music: one looping track at a time on the music bus, which goes on across
// scene loads. Asking for the track that already plays changes nothing, so the menu and the
// levels of one restaurant share one unbroken loop.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class AudioDevice;

class MusicPlayer {
public:
    static constexpr float kVolume = 0.5f;

    explicit MusicPlayer(AudioDevice& audio) : audio_(audio) {}
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    void play(std::string_view clip);
    void stop();
    const std::string& playing() const { return clip_; }

private:
    AudioDevice& audio_;
    std::string clip_;
    uint32_t voice_ = 0;
};

}  // namespace engine
