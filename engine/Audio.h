#pragma once
// An audio source: a clip (path of a sound under the assets' sounds/ folder, without extension)
// played on the World's audio device. When the object goes, a looping sound stops with it and a
// one-shot plays out.
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Behaviour<AudioSource> {
public:
    static constexpr std::string_view kTypeName = "AudioSource";
    AudioSource() = default;
    explicit AudioSource(std::string c, bool l = false) : clip(std::move(c)), loop(l) {}
    AudioSource(const AudioSource& o)
        : Behaviour(o), clip(o.clip), loop(o.loop), volume(o.volume), music(o.music) {}
    ~AudioSource() override;

    std::string clip;
    bool loop = false;
    float volume = 1.0f;
    bool music = false;  // on the music bus (silenced by the music setting, not the sound one)

    void play();
    void stop();
    bool isPlaying() const;
    bool isAudible() const;  // playing, and its bus is not muted
    int playCount() const { return plays_; }  // how often play() was called (tests, console)

    void describe(FieldVisitor& v) override {
        v.field("clip", clip);
        v.field("plays", plays_);
    }

private:
    uint32_t voice_ = 0;
    int plays_ = 0;
};

}  // namespace engine
