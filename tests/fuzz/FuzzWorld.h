#pragma once
// What the fuzz targets share: a World on in-memory services, made fresh for every input.
#include "engine/MemoryPrefStore.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "tests/support/FixedTextService.h"

namespace fkfuzz {

struct FuzzWorld {
    engine::MemoryPrefStore prefs;
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};
};

}  // namespace fkfuzz
