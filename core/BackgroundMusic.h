#pragma once
// The music of a place: on creation it asks the engine's music player for its track, which goes
// on if it is already playing (the menu and the levels of one restaurant share theirs).
#include <string>

#include "engine/Component.h"

class BackgroundMusic : public engine::Behaviour<BackgroundMusic> {
public:
    static constexpr std::string_view kTypeName = "BackgroundMusic";
    // The tracks (sounds/Music/*.wav, made by the sound synthesiser).
    static constexpr std::string_view kMap = "Music/Map";
    static constexpr std::string_view kHummus = "Music/Hummus";
    static constexpr std::string_view kGrill = "Music/Grill";

    BackgroundMusic() = default;
    explicit BackgroundMusic(std::string_view track) : clip(track) {}

    std::string clip;  // scene configuration

    void onCreate() override;
    void describe(engine::FieldVisitor& v) override { v.field("clip", clip); }
};
