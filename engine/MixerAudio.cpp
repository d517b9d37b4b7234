/*
 * Plays clips on a fixed set of mixer channels. play() records a new voice number, the volume and
 * the bus in the slot of the channel it got; the other calls search the slots for a voice, so an
 * old one no longer matches once its channel is reused. Until open() succeeds, play() returns 0
 * and the searches find nothing.
 */
#include "engine/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {
constexpr int kChannels = 24;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    // A chunk may be freed only once no channel plays it and while the mixer is still open, hence
    // halt, free, close.
    Mix_HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) Mix_FreeChunk(c);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        logLine(std::string("audio: no sound device, running silent (") + SDL_GetError() + ")");
        return false;
    }
    Mix_AllocateChannels(kChannels);
    channels_.assign(kChannels, Channel{});
    open_ = true;
    return true;
}

Mix_Chunk* MixerAudioDevice::chunk(std::string_view clip) {
    auto it = chunks_.find(std::string(clip));
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = Mix_LoadWAV(soundFile(clip).c_str());
    if (!c) logLine("audio: missing sound " + std::string(clip));
    chunks_.emplace(std::string(clip), c);  // a miss is remembered too: one log line
    return c;
}

uint32_t MixerAudioDevice::play(std::string_view clip, bool loop, float volume, AudioBus bus) {
    if (!open_) return 0;
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    const int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Channel& ch = channels_[static_cast<size_t>(channel)];
    ch = {next_++, volume, bus};
    // A channel keeps the volume of its last clip, so it is set on every play: 0.5 becomes 64 of
    // MIX_MAX_VOLUME's 128.
    Mix_Volume(channel, muted(bus) ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME));
    return ch.voice;
}

void MixerAudioDevice::stop(uint32_t voice) {
    for (int ch = 0; ch < kChannels && open_; ++ch)
        if (channels_[static_cast<size_t>(ch)].voice == voice) {
            Mix_HaltChannel(ch);
            channels_[static_cast<size_t>(ch)].voice = 0;
        }
}

bool MixerAudioDevice::isPlaying(uint32_t voice) const {
    // A finished sound leaves its voice in the slot until the channel is reused, so the mixer has
    // the last word.
    for (int ch = 0; ch < kChannels && open_; ++ch)
        if (channels_[static_cast<size_t>(ch)].voice == voice) return Mix_Playing(ch) != 0;
    return false;
}

bool MixerAudioDevice::isAudible(uint32_t voice) const {
    for (int ch = 0; ch < kChannels && open_; ++ch) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        if (c.voice == voice) return Mix_Playing(ch) != 0 && !muted(c.bus);
    }
    return false;
}

// Muted sounds run on at volume 0, so unmuting brings them back mid-clip at their recorded volume.
void MixerAudioDevice::applyMutes() {
    for (int ch = 0; ch < kChannels && open_; ++ch) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        if (c.voice) Mix_Volume(ch, muted(c.bus) ? 0 : static_cast<int>(c.volume * MIX_MAX_VOLUME));
    }
}

}  // namespace engine
