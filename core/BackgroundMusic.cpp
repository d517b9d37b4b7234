#include "core/BackgroundMusic.h"

#include <array>

#include "engine/Log.h"
#include "engine/World.h"

namespace {

// Each place has four sections of four bars. This order of twelve runs 103 s (the hummus
// restaurant's quicker tempo) to 125 s (the map's) before it comes round again, and no two
// neighbours are the same section.
constexpr std::array<int, 12> kOrder{1, 2, 1, 3, 2, 4, 3, 1, 4, 2, 3, 4};

}  // namespace

engine::MusicTrack BackgroundMusic::track(std::string_view name) {
    for (std::string_view known : {kMap, kHummus, kGrill})
        if (name == known) return {known, kOrder, known != kMap};
    engine::logOnce("music: no track \"" + std::string(name) + "\"");
    return {name, {}, false};
}

void BackgroundMusic::onCreate() {
    engine::MusicPlayer& music = world().music();
    music.play(track(clip));
    music.setLively(false);
}
