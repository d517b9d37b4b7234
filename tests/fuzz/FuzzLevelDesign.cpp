// Fuzz target: a level-design file, parsed and, when it parses, built into a level of its own
// restaurant (hummus or grill) that plays for a few seconds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "scenes/LevelDesign.h"
#include "scenes/LevelScenes.h"
#include "tests/fuzz/FuzzWorld.h"

namespace {
constexpr int kFrames = 180;  // customers walk in, sit, wait and leave within a level's start
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::setLogQuiet(true);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    levels::LevelDesign design;
    std::string error;
    if (!levels::parseLevelDesign(text, "fuzz.json", design, error)) return 0;
    fkfuzz::FuzzWorld f;
    scenes::loadDesign(f.world, design);
    for (int i = 0; i < kFrames; ++i) f.world.frame(1.0f / 60.0f);
    return 0;
}
