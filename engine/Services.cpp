#include "engine/Services.h"

#include <algorithm>

namespace engine {

// Without a device every clip "plays" for a nominal second, so code that waits for a sound to
// end behaves as it would with one.
uint32_t NullAudioDevice::play(std::string_view, bool loop, float, AudioBus bus) {
    const uint32_t id = next_++;
    voices_.push_back({id, 1.0f, loop, bus});
    return id;
}

void NullAudioDevice::stop(uint32_t voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioDevice::isPlaying(uint32_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [voice](const Voice& v) { return v.id == voice; });
}

bool NullAudioDevice::isAudible(uint32_t voice) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.id == voice && !muted(v.bus); });
}

void NullAudioDevice::advance(float seconds) {
    for (auto& v : voices_) v.remaining -= seconds;
    std::erase_if(voices_, [](const Voice& v) { return !v.loop && v.remaining <= 0; });
}

}  // namespace engine
