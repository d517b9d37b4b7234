/*
 * Plays sound effects on SDL_mixer channels and feeds the music player's mix into the same output.
 * openQuietly() loads the library, opens the device, sizes the channel table and installs the
 * music hook; until it succeeds, play() and the voice queries do nothing. A sound travels from
 * clip name to cached chunk to channel, and the caller gets a voice number that is looked up in
 * the channel table later. Music bypasses the channels: it is decoded to mono samples up front,
 * and musicHook() pulls the mixed frames as the output asks for them.
 */
#include "engine/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "engine/MusicPlayer.h"
#include "engine/Resources.h"

namespace engine {
namespace {
// Both the number of channels the mixer allocates and the length of `channels_`, so a channel
// number from the mixer indexes that table directly.
constexpr int kChannels = 24;

// SDL_mixer is loaded when the sound device opens, not with the program: it brings some thirty
// libraries of its own (FluidSynth, GLib, codecs) that a game without sound (the headless host,
// a machine with no device) never needs, and that the start would otherwise wait for while
// they are mapped. (The page links it in.)
struct MixerLibrary {
    // The types are taken from the SDL_mixer header, so a call through a pointer is checked like a
    // direct one. The order of the fields matters: the Emscripten branch of loadMixer() fills them
    // by position.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&Mix_HookMusic) HookMusic = nullptr;
    decltype(&Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;
};
MixerLibrary mix;

// Fills `mix` once; false, with why, when the library or one of its functions is missing.
bool loadMixer(std::string& why) {
#ifdef __EMSCRIPTEN__
    mix = {&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_QuerySpec, &Mix_HookMusic, &Mix_LoadWAV,
           &Mix_FreeChunk, &Mix_PlayChannel, &Mix_HaltChannel, &Mix_Volume, &Mix_Playing};
    return true;
#else
    // Set only once every function has been found, so a failed attempt is tried again at the next
    // call, while a successful one is never repeated.
    static void* library = nullptr;
    if (library) return true;
    void* lib = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!lib) {
        why = SDL_GetError();
        return false;
    }
    bool all = true;
    // A miss clears `all` but does not end the loading. `f` is a reference, so its type must be
    // stripped of that before it can serve as the cast's target.
    auto load = [&](auto& f, const char* name) {
        f = reinterpret_cast<std::remove_reference_t<decltype(f)>>(SDL_LoadFunction(lib, name));
        all = all && f;
    };
    load(mix.OpenAudio, "Mix_OpenAudio");
    load(mix.CloseAudio, "Mix_CloseAudio");
    load(mix.AllocateChannels, "Mix_AllocateChannels");
    load(mix.QuerySpec, "Mix_QuerySpec");
    load(mix.HookMusic, "Mix_HookMusic");
    load(mix.LoadWAV, "Mix_LoadWAV");
    load(mix.FreeChunk, "Mix_FreeChunk");
    load(mix.PlayChannel, "Mix_PlayChannel");
    load(mix.HaltChannel, "Mix_HaltChannel");
    load(mix.Volume, "Mix_Volume");
    load(mix.Playing, "Mix_Playing");
    if (!all) {
        why = std::string("a function is missing: ") + SDL_GetError();
        SDL_UnloadObject(lib);
        return false;
    }
    library = lib;
    return true;
#endif
}
}  // namespace

// The order matters: the hook goes first, so that the output stops calling into this object, then
// the channels are halted before the chunks they play are freed. Clips that failed to load are
// null entries and are skipped.
MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    mix.HookMusic(nullptr, nullptr);
    mix.HaltChannel(-1);
    for (auto& [name, c] : chunks_)
        if (c) mix.FreeChunk(c);
    mix.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioDevice::open() {
    std::string note;
    const bool opened = openQuietly(note);
    if (!note.empty()) logLine(note);
    return opened;
}

// Hands its message back instead of logging it. A note does not mean failure: without 16-bit
// output it returns true with a note, and sounds still play.
bool MixerAudioDevice::openQuietly(std::string& note) {
    note.clear();
    std::string why;
    if (!loadMixer(why)) {
        note = "audio: cannot load SDL_mixer, running silent (" + why + ")";
        return false;
    }
    // Asks for 44100 Hz stereo in blocks of 1024 frames, about 23 ms each. The device is opened
    // only if the audio subsystem started.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
        mix.OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        note = std::string("audio: no sound device, running silent (") + SDL_GetError() + ")";
        return false;
    }
    mix.AllocateChannels(kChannels);
    channels_.assign(kChannels, Channel{});
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The output may differ from what was asked for, so its real rate and channel count are read
    // back. They are stored before the hook is installed, because musicHook() uses them from its
    // first call.
    if (mix.QuerySpec(&rate, &format, &channels) && format == AUDIO_S16SYS) {
        rate_ = rate;
        outChannels_ = channels;
        mix.HookMusic(&MixerAudioDevice::musicHook, this);
    } else {
        note = "audio: the output is not 16-bit; no music";
    }
    open_ = true;
    return true;
}

// A music file SDL_mixer decodes but SDL cannot (packed for the web in another format): taken
// in the output's format and folded to mono at the output's rate.
std::shared_ptr<const Pcm> MixerAudioDevice::loadMusicChunk(std::string_view clip) {
    if (!open_) return nullptr;
    // The mixer converts to the output's format while loading, which is why this path needs an
    // open device and takes `rate_` as the rate of the result.
    Mix_Chunk* c = mix.LoadWAV(soundFile(clip).c_str());
    if (!c) {
        logLine("audio: missing music " + std::string(clip));
        return nullptr;
    }
    auto pcm = std::make_shared<Pcm>();
    pcm->rate = rate_;
    const auto* in = reinterpret_cast<const int16_t*>(c->abuf);
    // `alen` counts bytes: 8820 bytes of stereo are 8820 / 2 / 2 = 2205 frames, or 50 ms at 44100
    // Hz.
    const size_t frames = c->alen / sizeof(int16_t) / static_cast<size_t>(outChannels_);
    pcm->samples.resize(frames);
    for (size_t f = 0; f < frames; ++f) {
        // Summed as int because two loud samples overflow 16 bits: 30000 + 30000 is 60000, and
        // halved it fits again.
        int sum = 0;
        for (int ch = 0; ch < outChannels_; ++ch) sum += in[f * static_cast<size_t>(outChannels_) + static_cast<size_t>(ch)];
        pcm->samples[f] = static_cast<int16_t>(sum / outChannels_);
    }
    mix.FreeChunk(c);
    return pcm;
}

// Called by the mixer on its audio thread. A block of 4096 bytes in stereo is 1024 frames. With no
// player attached the block is zeroed, which is silence in signed 16-bit samples.
void MixerAudioDevice::musicHook(void* self, uint8_t* stream, int bytes) {
    auto* device = static_cast<MixerAudioDevice*>(self);
    const int frames = bytes / static_cast<int>(sizeof(int16_t)) / device->outChannels_;
    if (device->music_)
        device->music_->mix().render(reinterpret_cast<int16_t*>(stream), frames, device->outChannels_, device->rate_);
    else
        std::memset(stream, 0, static_cast<size_t>(bytes));
}

void MixerAudioDevice::attachMusic(MusicPlayer& player) {
    SDL_LockAudio();
    music_ = &player;
    SDL_UnlockAudio();
    // A player starts at its normal volume, so the mute already in force has to be passed on here.
    player.applyMute(muted(AudioBus::Music));
}

void MixerAudioDevice::detachMusic(MusicPlayer& player) {
    SDL_LockAudio();
    // Only the player that is attached now is let go; one that another has since replaced leaves
    // its successor in place.
    if (music_ == &player) music_ = nullptr;
    SDL_UnlockAudio();
}

std::shared_ptr<const Pcm> MixerAudioDevice::loadMusic(std::string_view clip) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 length = 0;
    // SDL's own reader is tried first; whatever it rejects goes to the mixer's decoders.
    if (!SDL_LoadWAV(soundFile(clip).c_str(), &spec, &data, &length)) return loadMusicChunk(clip);
    // Kept as mono 16-bit samples at the file's own rate, whatever the file holds.
    SDL_AudioCVT cvt;
    auto pcm = std::make_shared<Pcm>();
    pcm->rate = spec.freq;
    // The source and target rates are the same, so only the format and channel count change here;
    // MusicMix resamples while rendering. A negative result is an error, while 0 means the data
    // already fits.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, spec.freq) < 0) {
        logLine("audio: music " + std::string(clip) + " cannot be read (" + SDL_GetError() + ")");
        SDL_FreeWAV(data);
        return nullptr;
    }
    // SDL converts in place and may need more room than the input on the way, up to `len_mult`
    // times its length.
    std::vector<Uint8> buffer(static_cast<size_t>(length) * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(buffer.data(), data, length);
    SDL_FreeWAV(data);
    cvt.buf = buffer.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        logLine("audio: music " + std::string(clip) + " cannot be read (" + SDL_GetError() + ")");
        return nullptr;
    }
    // The converted length can differ from the input's: 4000 bytes of 16-bit stereo become 2000
    // bytes, which is 1000 mono samples.
    const int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    pcm->samples.resize(static_cast<size_t>(bytes) / sizeof(int16_t));
    std::memcpy(pcm->samples.data(), buffer.data(), pcm->samples.size() * sizeof(int16_t));
    return pcm;
}

// The returned chunk stays owned by `chunks_` until the device is destroyed, so callers must not
// free it.
Mix_Chunk* MixerAudioDevice::chunk(std::string_view clip) {
    auto it = chunks_.find(std::string(clip));
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = mix.LoadWAV(soundFile(clip).c_str());
    if (!c) logLine("audio: missing sound " + std::string(clip));
    chunks_.emplace(std::string(clip), c);  // a miss is remembered too: one log line
    return c;
}

uint32_t MixerAudioDevice::play(std::string_view clip, bool loop, float volume, AudioBus bus) {
    if (!open_) return 0;
    Mix_Chunk* c = chunk(clip);
    if (!c) return 0;
    // Channel -1 asks for any free one, and the call gives -1 when all are busy. A loop count of
    // -1 repeats without end, 0 plays once.
    const int channel = mix.PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;
    Channel& ch = channels_[static_cast<size_t>(channel)];
    // Overwriting the record retires the voice that used this channel before: its number no longer
    // matches any channel. Numbers start at 1, which leaves 0 for "nothing played".
    ch = {next_++, volume, bus};
    // Set after the start because the channel is not known earlier. Volume 0.5 becomes 64 of 128;
    // the record keeps the unmuted value for applyMutes().
    mix.Volume(channel, muted(bus) ? 0 : static_cast<int>(volume * MIX_MAX_VOLUME));
    return ch.voice;
}

void MixerAudioDevice::stop(uint32_t voice) {
    for (int ch = 0; ch < kChannels && open_; ++ch)
        if (channels_[static_cast<size_t>(ch)].voice == voice) {
            mix.HaltChannel(ch);
            channels_[static_cast<size_t>(ch)].voice = 0;
        }
}

bool MixerAudioDevice::isPlaying(uint32_t voice) const {
    // A sound that ends by itself leaves its number in the table until the channel is reused, so a
    // match is not enough and the mixer is asked too.
    for (int ch = 0; ch < kChannels && open_; ++ch)
        if (channels_[static_cast<size_t>(ch)].voice == voice) return mix.Playing(ch) != 0;
    return false;
}

bool MixerAudioDevice::isAudible(uint32_t voice) const {
    for (int ch = 0; ch < kChannels && open_; ++ch) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        if (c.voice == voice) return mix.Playing(ch) != 0 && !muted(c.bus);
    }
    return false;
}

void MixerAudioDevice::applyMutes() {
    if (music_) music_->applyMute(muted(AudioBus::Music));
    for (int ch = 0; ch < kChannels && open_; ++ch) {
        const Channel& c = channels_[static_cast<size_t>(ch)];
        // Recomputed from the stored volume, so unmuting brings each voice back to its own
        // loudness. Voices keep running while muted and do not restart.
        if (c.voice) mix.Volume(ch, muted(c.bus) ? 0 : static_cast<int>(c.volume * MIX_MAX_VOLUME));
    }
}

}  // namespace engine
