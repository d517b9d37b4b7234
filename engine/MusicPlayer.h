#pragma once
// The background music: one track at a time, which goes on across scene loads. A track is a set
// of sections ("Music/Hummus/1", "Music/Hummus/2", ...) played in the track's order and then
// from the start again, so that a few short files give minutes before the music repeats, and an
// optional livelier layer ("Music/Hummus/Lively") that a scene can fade in over them. A new
// track crossfades from the one before; asking for the track that already plays changes nothing,
// so the menu and the levels of one restaurant share one unbroken track.
//
// The sections are decoded once per play, kept small (engine/MusicMix.h) and let go when the
// track has faded out. Without a sound device nothing is decoded; the player still keeps its
// state (what plays, whether the layer is on) for the game and its tests.
#include <span>
#include <string>
#include <string_view>

#include "engine/MusicMix.h"

namespace engine {

class AudioDevice;

struct MusicTrack {
    std::string_view name;        // "Music/Hummus"
    std::span<const int> order;   // its sections, numbered from 1, in the order they play
    bool layered = false;         // it has a livelier layer
};

class MusicPlayer {
public:
    static constexpr float kVolume = 0.5f;

    explicit MusicPlayer(AudioDevice& audio);
    MusicPlayer(const MusicPlayer&) = delete;
    MusicPlayer& operator=(const MusicPlayer&) = delete;
    ~MusicPlayer();

    void play(const MusicTrack& track);
    void stop();
    // The livelier layer of the playing track, faded in or out (a track without one ignores it).
    void setLively(bool on);
    bool lively() const { return lively_; }
    const std::string& playing() const { return name_; }
    // The file of section `number` (from 1) or of the layer (0) of a track.
    static std::string sectionClip(std::string_view track, int number);

    // Brings the music's loudness in line with the music bus's mute (the audio device calls it).
    void applyMute(bool muted);
    MusicMix& mix() { return mix_; }

private:
    AudioDevice& audio_;
    MusicMix mix_;
    std::string name_;
    bool lively_ = false;
};

}  // namespace engine
