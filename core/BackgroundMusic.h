#pragma once
// The music of a place: on creation it asks the engine's music player for its track, which goes
// on if it is already playing (the menu and the levels of one restaurant share theirs), and
// turns the track's livelier layer off (a level turns it on near its end: results/LevelMusic).
#include <string>

#include "engine/Component.h"
#include "engine/MusicPlayer.h"

class BackgroundMusic : public engine::Behaviour<BackgroundMusic> {
public:
    static constexpr std::string_view kTypeName = "BackgroundMusic";
    // The tracks (sounds/Music/<place>/1.wav to 4.wav and Lively.wav, made by the sound
    // synthesiser).
    static constexpr std::string_view kMap = "Music/Map";
    static constexpr std::string_view kHummus = "Music/Hummus";
    static constexpr std::string_view kGrill = "Music/Grill";

    BackgroundMusic() = default;
    explicit BackgroundMusic(std::string_view track) : clip(track) {}

    std::string clip;  // scene configuration: one of the tracks above

    // The track of that name, with its order of sections; an unknown name gives a silent one.
    static engine::MusicTrack track(std::string_view name);

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override { v.field("clip", clip); }
};
