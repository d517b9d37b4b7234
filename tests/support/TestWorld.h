#pragma once
// A World with in-memory services, for behaviour tests that build small scenes and step frames.
#include <gtest/gtest.h>

#include <string>

#include "engine/MemoryPrefStore.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "tests/support/FixedTextService.h"

namespace fktest {

// The in-memory store, counting frame commits; `saving` plays a store that cannot save.
class TestPrefs : public engine::MemoryPrefStore {
public:
    void commitFrame() override {
        ++commits;
        MemoryPrefStore::commitFrame();
    }
    bool canSave() const override { return saving; }
    int commits = 0;
    bool saving = true;
};

class WorldTest : public ::testing::Test {
protected:
    TestPrefs prefs;
    FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};

    static constexpr float kFrame = 1.0f / 60.0f;
    void frames(int n) {
        for (int i = 0; i < n; ++i) world.frame(kFrame);
    }
    // Loads a scene built by `build` the way the game does: everything created before frame 1.
    template <class F>
    void scene(F&& build) {
        world.loadSceneWith(100, "TestScene", std::forward<F>(build));
    }
};

}  // namespace fktest
