#pragma once
// A World with in-memory services, for behaviour tests that build small scenes and step frames.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/MemoryPrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "tests/support/FixedTextService.h"

namespace fktest {

// The in-memory store, counting frame commits; `saving` false plays a store that cannot save:
// its commits fail and keep the changes until it can.
class TestPrefs : public engine::MemoryPrefStore {
public:
    void commitFrame() override {
        ++commits;
        if (saving) MemoryPrefStore::commitFrame();
    }
    bool canSave() const override { return saving; }
    using MemoryPrefStore::noteEvent;  // plays what happened to a save
    // A value as a save file can hold it, past the checks of the set calls (an infinity, a NaN).
    void loadFromFile(std::string key, engine::PrefValue value) { loadValue(std::move(key), std::move(value)); }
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
    void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

    // Pointer gestures as a finger makes them, a frame each.
    void press(engine::Vec2 p) {
        world.pointerDown(p);
        frames(1);
    }
    void release() {
        world.pointerUp();
        frames(1);
    }
    void tap(engine::Vec2 p) {
        press(p);
        release();
    }
    void moveTo(engine::Vec2 p, int steps = 10) {
        const engine::Vec2 from = world.pointerPosition();
        for (int i = 1; i <= steps; ++i) {
            world.pointerMove(from + (p - from) * (static_cast<float>(i) / steps));
            frames(1);
        }
    }
    void tap(std::string_view name) { tap(at(name)); }

    // The scene's objects and their components by name, active or not; a missing one stops the
    // test with its name.
    engine::SceneObject& obj(std::string_view name) {
        engine::SceneObject* o = world.findAny(name);
        if (!o) throw std::runtime_error("no object " + std::string(name));
        return *o;
    }
    bool exists(std::string_view name) const { return world.find(name) != nullptr; }
    engine::Vec2 at(std::string_view name) { return obj(name).position(); }
    template <class T>
    T& comp(std::string_view name) {
        T* c = obj(name).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + std::string(name));
        return *c;
    }

    // Runs `check(fromTheRight)` once per way a player can read, on a store holding only that
    // language: English from the left, Arabic from the right, and Arabic too before any choice.
    template <class F>
    void forEachReadingDirection(F&& check) {
        struct Case {
            const char* language;
            bool fromTheRight;
        } cases[] = {{"English", false}, {"Arabic", true}, {nullptr, true}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.language ? c.language : "no language chosen");
            prefs.deleteAll();
            if (c.language) prefs.setString("Language", c.language);
            check(c.fromTheRight);
        }
    }

    // Loads a scene built by `build` the way the game does: everything created before frame 1.
    template <class F>
    void scene(F&& build) {
        world.loadSceneWith(100, "TestScene", std::forward<F>(build));
    }
};

}  // namespace fktest
