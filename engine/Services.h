#pragma once
// Platform services the World reaches through small interfaces, so that the headless host, the
// window host and the tests can each plug in their own.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class MusicPlayer;
struct Pcm;

// Text measuring for label layout (SDL_ttf behind it). Sizes are in world units.
struct TextLine {
    int start = 0;   // index of the line's first character, in UTF-16 units
    int bytes = 0;   // byte offset of the line in the UTF-8 text
    int length = 0;  // bytes in the line, without the break
};
class TextService {
public:
    virtual ~TextService() = default;
    // Lays `utf8` out in lines no wider than `width` (0: no wrapping), breaking at spaces and
    // line-feeds; a single word wider than the line stands alone on its line.
    virtual std::vector<TextLine> layout(std::string_view font, float size, std::string_view utf8,
                                         float width) = 0;
    // True when every character of `utf8` has a glyph in `font`.
    virtual bool hasGlyphs(std::string_view font, std::string_view utf8) = 0;
};

// The two groups of voices a player can silence apart: the game's sounds and its music.
enum class AudioBus { Sound, Music };

// Sound output. The null device plays nothing and reports a clip as playing for its length.
// A muted bus keeps its voices running, silent, so that music comes back where it is.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id (0 when nothing could be played).
    virtual uint32_t play(std::string_view clip, bool loop, float volume, AudioBus bus = AudioBus::Sound) = 0;
    virtual void stop(uint32_t voice) = 0;
    virtual bool isPlaying(uint32_t voice) const = 0;
    void setMuted(AudioBus bus, bool muted) {
        muted_[static_cast<int>(bus)] = muted;
        applyMutes();
    }
    bool muted(AudioBus bus) const { return muted_[static_cast<int>(bus)]; }
    // The voice is playing and can be heard (its bus is not muted).
    virtual bool isAudible(uint32_t voice) const = 0;
    // Advances the device's own clock (null device); real devices ignore it.
    virtual void advance(float seconds) {}
    // The music player whose mix this device's output plays; the device keeps the player's
    // loudness in line with the music bus's mute. Detaching another player changes nothing.
    virtual void attachMusic(MusicPlayer& player) {}
    virtual void detachMusic(MusicPlayer& player) {}
    // Whether loadMusic decodes anything: only a device that plays sound does.
    virtual bool decodesMusic() const { return false; }
    // A music file (sounds/<clip>.wav) decoded to mono 16-bit samples; null when it cannot be.
    virtual std::shared_ptr<const Pcm> loadMusic(std::string_view clip) { return nullptr; }

protected:
    // Brings the playing voices' loudness in line with the mutes.
    virtual void applyMutes() {}

private:
    bool muted_[2] = {false, false};
};

class NullAudioDevice : public AudioDevice {
public:
    uint32_t play(std::string_view clip, bool loop, float volume, AudioBus bus = AudioBus::Sound) override;
    void stop(uint32_t voice) override;
    bool isPlaying(uint32_t voice) const override;
    bool isAudible(uint32_t voice) const override;
    void advance(float seconds) override;

private:
    struct Voice { uint32_t id; float remaining; bool loop; AudioBus bus; };
    std::vector<Voice> voices_;
    uint32_t next_ = 1;
};

}  // namespace engine
