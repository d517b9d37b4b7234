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
    uint32_t play(std::string_view clip, bool loop, float volume) override;
    void stop(uint32_t voice) override;
    bool isPlaying(uint32_t voice) const override;

private:
    Mix_Chunk* chunk(std::string_view clip);
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<uint32_t> channelVoice_;  // the voice each channel plays now
    uint32_t next_ = 1;
    bool open_ = false;
};

}  // namespace engine
