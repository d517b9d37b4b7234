#include "engine/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

#include "engine/Log.h"
#include "engine/MusicPlayer.h"
#include "engine/Resources.h"

namespace engine {
namespace {
constexpr int kChannels = 24;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    Mix_HookMusic(nullptr, nullptr);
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
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS) {
        rate_ = rate;
        outChannels_ = channels;
        Mix_HookMusic(&MixerAudioDevice::musicHook, this);
    } else {
        logLine("audio: the output is not 16-bit; no music");
    }
    open_ = true;
    return true;
}

void MixerAudioDevice::musicHook(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<MixerAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / device->outChannels_;
    if (device->music_)
        device->music_->mix().render(reinterpret_cast<int16_t*>(stream), frames, device->outChannels_, device->rate_);
    else
        std::memset(stream, 0, static_cast<size_t>(bytes));
}

void MixerAudioDevice::attachMusic(MusicPlayer* player) {
    SDL_LockAudio();
    music_ = player;
    SDL_UnlockAudio();
    if (player) player->applyMute(muted(AudioBus::Music));
}

std::shared_ptr<const Pcm> MixerAudioDevice::loadMusic(std::string_view clip) {
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    const std::string file = soundFile(clip);
    // A compressed track (the web page's Ogg Vorbis) is decoded by the mixer, into its own
    // output format; a WAV file is read as it is.
    Mix_Chunk* decoded = nullptr;
    if (file.ends_with(".ogg")) {
        int freq = 0, channels = 0;
        Uint16 format = 0;
        if (Mix_QuerySpec(&freq, &format, &channels) && (decoded = Mix_LoadWAV(file.c_str()))) {
            spec.freq = freq;
            spec.format = format;
            spec.channels = static_cast<Uint8>(channels);
            data = decoded->abuf;
            length = decoded->alen;
        }
    } else if (!SDL_LoadWAV(file.c_str(), &spec, &data, &length)) {
        data = nullptr;
    }
    if (!data) {
        logLine("audio: missing music " + std::string(clip));
        return nullptr;
    }
    auto release = [&] { decoded ? Mix_FreeChunk(decoded) : SDL_FreeWAV(data); };
    // Kept as mono 16-bit samples at the file's own rate, whatever the file holds.
    SDL_AudioCVT cvt;
    auto pcm = std::make_shared<Pcm>();
    pcm->rate = spec.freq;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq) < 0) {
        logLine("audio: music " + std::string(clip) + " cannot be read (" + SDL_GetError() + ")");
        release();
        return nullptr;
    }
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, length);
    release();
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        logLine("audio: music " + std::string(clip) + " cannot be read (" + SDL_GetError() + ")");
        return nullptr;
    }
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    pcm->samples.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), buffer.data(), pcm->samples.size() * sizeof(int16_t));
    return pcm;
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

void MixerAudioDevice::applyMutes() {
    if (music_) music_->applyMute(muted(AudioBus::Music));
    for (int ch = 0; ch < kChannels && open_; ++ch) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        if (c.voice) Mix_Volume(ch, muted(c.bus) ? 0 : static_cast<int>(c.volume * MIX_MAX_VOLUME));
    }
}

}  // namespace engine
