#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/SaveWarning.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

class SaveWarningTest : public fktest::WorldTest {
protected:
    SaveWarningTest() {
        world.addToEveryScene([seen = seen_](engine::World& w) {
            SaveWarning::build(w, seen, false);
        });
    }
    bool shown(const char* name) {
        engine::SceneObject* o = world.findAny(name);
        EXPECT_NE(o, nullptr) << name;
        return o && o->activeInHierarchy();
    }
    void load(int number) {
        world.loadSceneWith(number, "Scene" + std::to_string(number),
                            [](engine::World& w) { w.createObject("Something"); });
    }

    std::shared_ptr<SaveWarning::Seen> seen_ = std::make_shared<SaveWarning::Seen>();
};

TEST_F(SaveWarningTest, TheBarShowsOnEveryScreenForAsLongAsTheStoreCannotSave) {
    prefs.saving = false;
    load(100);
    EXPECT_TRUE(shown("SaveWarningBar")) << "from the first frame drawn";
    prefs.saving = true;
    frames(1);
    EXPECT_FALSE(shown("SaveWarningBar"));

    prefs.saving = false;
    load(101);
    EXPECT_TRUE(shown("SaveWarningBar"));
    prefs.saving = true;
    frames(1);
    EXPECT_FALSE(shown("SaveWarningBar"));
}

// Each event shows its own words, over every screen until the player presses the button; then
// it stays gone, and only a later event brings the notice back.
TEST_F(SaveWarningTest, ANoticeNamesWhatHappenedAndStaysUntilDismissed) {
    struct Case {
        engine::PrefEvent event;
        const char* words;
        const char* notWords;
    };
    load(100);
    EXPECT_FALSE(shown("SaveNotice"));
    for (const Case c : {Case{engine::PrefEvent::SetAside, "SaveNoticeSetAside", "SaveNoticeReadLate"},
                         Case{engine::PrefEvent::ReadLate, "SaveNoticeReadLate", "SaveNoticeSetAside"}}) {
        SCOPED_TRACE(c.words);
        prefs.noteEvent(c.event);
        frames(1);
        EXPECT_TRUE(shown("SaveNotice"));
        EXPECT_TRUE(shown(c.words));
        EXPECT_FALSE(shown(c.notWords));
        load(101);
        EXPECT_TRUE(shown(c.words)) << "a scene load does not dismiss it";
        // Both at once (the new save cannot be written either): the bar moves above the notice.
        prefs.saving = false;
        frames(1);
        const engine::Image* bar = world.findAny("SaveWarningBar")->getComponent<engine::Image>();
        const engine::Image* panel = world.findAny("SaveNotice")->getComponent<engine::Image>();
        EXPECT_GE(bar->object().position().y - bar->size.y / 2,
                  panel->object().position().y + panel->size.y / 2 - 0.001f);
        prefs.saving = true;
        engine::SceneObject* ok = world.findAny("SaveNoticeOk");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(world.click(*ok));
        frames(1);
        EXPECT_FALSE(shown("SaveNotice"));
        load(100);
        EXPECT_FALSE(shown("SaveNotice")) << "dismissed for the whole run";
    }
}

// Left alone, the notice goes after a while on screen, even while the game stands still (the
// results screen stops time), and lets presses through to what is under its panel.
TEST_F(SaveWarningTest, ANoticeLeftAloneGoesByItselfAndNeverBlocksTheScreen) {
    int pressed = 0;
    world.loadSceneWith(100, "Scene", [&](engine::World& w) {
        engine::SceneObject& under = w.createObject("Under");
        under.setLocalPosition({2.0f, -8.8f});  // under the notice's panel, off its button
        under.addComponent<engine::Button>(engine::Vec2{2.0f, 2.0f})->addClick([&] { ++pressed; });
    });
    prefs.noteEvent(engine::PrefEvent::ReadLate);
    world.setTimeScale(0);
    frames(1);
    ASSERT_TRUE(shown("SaveNotice"));
    const engine::Vec2 panel = world.findAny("SaveNotice")->position();
    ASSERT_TRUE(std::abs(panel.x - 2.0f) < 8.0f && std::abs(panel.y + 8.8f) < 0.5f)
        << "the fixture misses the panel";
    tap({2.0f, -8.8f});
    EXPECT_EQ(pressed, 1);
    seconds(SaveWarning::kNoticeSeconds - 1.0f);
    EXPECT_TRUE(shown("SaveNotice"));
    seconds(1.5f);
    EXPECT_FALSE(shown("SaveNotice"));
}

}  // namespace
