/*
 * Keeps one looping voice on the audio device, stopping the old before starting another; a clip
 * that failed to start is tried again.
 */
#include "engine/MusicPlayer.h"

#include "engine/Services.h"

namespace engine {

MusicPlayer::~MusicPlayer() { stop(); }

void MusicPlayer::play(std::string_view clip) {
    if (clip == clip_ && voice_ && audio_.isPlaying(voice_)) return;
    stop();
    clip_ = clip;
    voice_ = audio_.play(clip, true, kVolume, AudioBus::Music);
}

void MusicPlayer::stop() {
    if (voice_) audio_.stop(voice_);
    voice_ = 0;
    clip_.clear();
}

}  // namespace engine
