#pragma once
// A World with in-memory services, for behaviour tests that build small scenes and step frames.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <variant>

#include "engine/Services.h"
#include "engine/World.h"

namespace fktest {

// Lays text out as fixed-width characters (one size-unit a character), so wrapping is exact.
class FixedTextService : public engine::TextService {
public:
    std::vector<engine::TextLine> layout(std::string_view, float size, std::string_view text,
                                         float width) override;
    bool hasGlyphs(std::string_view, std::string_view) override { return true; }
};

class TestPrefs : public engine::PrefStore {
public:
    int getInt(std::string_view k, int f = 0) const override { return get<int>(k, f); }
    float getFloat(std::string_view k, float f = 0) const override { return get<float>(k, f); }
    std::string getString(std::string_view k, std::string_view f = {}) const override {
        return get<std::string>(k, std::string(f));
    }
    void setInt(std::string_view k, int v) override { values_[std::string(k)] = v; }
    void setFloat(std::string_view k, float v) override { values_[std::string(k)] = v; }
    void setString(std::string_view k, std::string_view v) override {
        values_[std::string(k)] = std::string(v);
    }
    bool hasKey(std::string_view k) const override { return values_.count(std::string(k)) > 0; }
    void deleteAll() override { values_.clear(); }
    void commitFrame() override { ++commits; }
    int commits = 0;

private:
    template <class T>
    T get(std::string_view k, T fallback) const {
        auto it = values_.find(std::string(k));
        if (it == values_.end()) return fallback;
        if (auto* v = std::get_if<T>(&it->second)) return *v;
        return fallback;
    }
    std::map<std::string, std::variant<int, float, std::string>> values_;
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
