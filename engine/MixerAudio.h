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
    uint32_t play(std::string_view clip, bool loop, float volume, AudioBus bus = AudioBus::Sound) override;
    void stop(uint32_t voice) override;
    bool isPlaying(uint32_t voice) const override;
    bool isAudible(uint32_t voice) const override;

protected:
    void applyMutes() override;

private:
    struct Channel {
        uint32_t voice = 0;  // the voice this channel plays now
        float volume = 1.0f;
        AudioBus bus = AudioBus::Sound;
    };
    Mix_Chunk* chunk(std::string_view clip);
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
    uint32_t next_ = 1;
    bool open_ = false;
};

}  // namespace engine
