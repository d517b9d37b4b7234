#pragma once
// Sound through SDL2_mixer. Clips are loaded once and kept; each play takes a free channel.
// When no sound device opens, open() fails and the caller runs on a NullAudioDevice instead.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Services.h"

struct Mix_Chunk;

namespace engine {

class MixerAudioDevice : public AudioDevice {
public:
    ~MixerAudioDevice() override;
    bool open();  // false (and one log line) when there is no sound device
    // The same without logging, for opening on another thread: true when it opened; `note` is
    // the line to log (why it did not open, or what it opened without), empty when none.
    bool openQuietly(std::string& note);
    uint32_t play(std::string_view clip, bool loop, float volume, AudioBus bus = AudioBus::Sound) override;
    void stop(uint32_t voice) override;
    bool isPlaying(uint32_t voice) const override;
    bool isAudible(uint32_t voice) const override;
    void attachMusic(MusicPlayer& player) override;
    void detachMusic(MusicPlayer& player) override;
    bool decodesMusic() const override { return open_; }
    std::shared_ptr<const Pcm> loadMusic(std::string_view clip) override;

protected:
    void applyMutes() override;

private:
    struct Channel {
        uint32_t voice = 0;  // the voice this channel plays now
        float volume = 1.0f;
        AudioBus bus = AudioBus::Sound;
    };
    Mix_Chunk* chunk(std::string_view clip);
    // SDL_mixer's music hook: the music player's mix fills the output's music stream.
    static void musicHook(void* self, uint8_t* stream, int bytes);
    std::shared_ptr<const Pcm> loadMusicChunk(std::string_view clip);
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
    uint32_t next_ = 1;
    bool open_ = false;
    MusicPlayer* music_ = nullptr;  // read on the audio thread, under SDL's audio lock
    int rate_ = 44100, outChannels_ = 2;
};

}  // namespace engine
