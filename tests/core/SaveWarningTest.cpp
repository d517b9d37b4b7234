/*
 * Checks that the warning bar, built into every scene by a hook, follows the store's `saving` flag
 * both ways and survives a scene change.
 */
#include <gtest/gtest.h>

#include "core/SaveWarning.h"
#include "engine/SceneObject.h"
#include "tests/support/TestWorld.h"

namespace {

class SaveWarningTest : public fktest::WorldTest {
protected:
    bool shown() {
        // findAny is used because the bar must be found while hidden too; a missing bar fails the
        // test instead of passing as not shown.
        engine::SceneObject* bar = world.findAny("SaveWarningBar");
        EXPECT_NE(bar, nullptr);
        return bar && bar->activeInHierarchy();
    }
};

TEST_F(SaveWarningTest, ShowsOnEveryScreenForAsLongAsTheStoreCannotSave) {
    world.addToEveryScene([](engine::World& w) { SaveWarning::build(w, "cannot save"); });
    prefs.saving = false;
    scene([](engine::World& w) { w.createObject("First"); });
    EXPECT_TRUE(shown()) << "from the first frame drawn";
    prefs.saving = true;
    frames(1);
    EXPECT_FALSE(shown());

    prefs.saving = false;
    world.loadSceneWith(101, "Second", [](engine::World& w) { w.createObject("Second"); });
    EXPECT_NE(world.find("Second"), nullptr);
    EXPECT_TRUE(shown());
    prefs.saving = true;
    frames(1);
    EXPECT_FALSE(shown());
}

}  // namespace
