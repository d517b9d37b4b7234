#include "engine/Audio.h"

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

AudioSource::~AudioSource() {
    // A looping sound (frying, pouring) ends with its object; a one-shot (a button's click as
    // its scene goes) plays out.
    if (voice_ && loop) world().audio().stop(voice_);
}

void AudioSource::play() {
    ++plays_;
    AudioDevice& audio = world().audio();
    if (voice_) audio.stop(voice_);
    voice_ = audio.play(clip, loop, volume, music ? AudioBus::Music : AudioBus::Sound);
}

void AudioSource::stop() {
    if (!voice_) return;
    world().audio().stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && world().audio().isPlaying(voice_); }
bool AudioSource::isAudible() const { return voice_ && world().audio().isAudible(voice_); }

}  // namespace engine
