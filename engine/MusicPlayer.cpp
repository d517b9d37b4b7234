/*
 * Turns a named track into decoded sections for MusicMix and remembers what plays. The name and
 * the lively flag are kept even when the device decodes nothing.
 */
#include "engine/MusicPlayer.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Services.h"

namespace engine {

MusicPlayer::MusicPlayer(AudioDevice& audio) : audio_(audio) {
    // Set before attaching, because attachMusic() may change the volume again to match a mute.
    mix_.setVolume(kVolume);
    audio_.attachMusic(*this);
}

// The device holds a pointer to this player, so it must let go before `mix_` is destroyed.
MusicPlayer::~MusicPlayer() { audio_.detachMusic(*this); }

std::string MusicPlayer::sectionClip(std::string_view track, int number) {
    return std::string(track) + (number > 0 ? "/" + std::to_string(number) : std::string("/Lively"));
}

void MusicPlayer::play(const MusicTrack& track) {
    if (track.name == name_) return;
    name_ = track.name;
    lively_ = false;
    MusicMix::Track t;
    if (audio_.decodesMusic()) {
        // The highest number in the order tells how many files to load: order 1, 2, 1 loads
        // sections 1 and 2 and becomes indexes 0, 1, 0.
        const int sections = track.order.empty() ? 0 : *std::max_element(track.order.begin(), track.order.end());
        for (int n = 1; n <= sections; ++n) t.sections.push_back(audio_.loadMusic(sectionClip(track.name, n)));
        for (int n : track.order) t.order.push_back(n - 1);
        if (track.layered) t.layer = audio_.loadMusic(sectionClip(track.name, 0));
    }
    mix_.start(std::move(t));
}

void MusicPlayer::stop() {
    name_.clear();
    lively_ = false;
    mix_.stop();
}

void MusicPlayer::setLively(bool on) {
    if (on == lively_) return;
    lively_ = on;
    mix_.setLayer(on);
}

void MusicPlayer::applyMute(bool muted) { mix_.setVolume(muted ? 0.0f : kVolume); }

}  // namespace engine
