// The world map's tutorial on the real map scene: it waits for a language, shows its first
// picture at once, goes to the big second picture on a tap (a second tap in the same frame does
// nothing) and ends on the next; it runs once in the life of the saved progress.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/WorldMap.h"
#include "tests/support/TestWorld.h"
#include "tutorials/HintArt.h"
#include "tutorials/WorldTut1.h"

namespace {

enum class Do { Frame, Tap, TwoTaps, ChooseEnglish, ChooseArabic, Reload, ClearStore };

struct Row {
    Do action;
    int step;          // -1: the tutorial has ended
    const char* hint;  // "" : still see-through
    int saved;         // "WorldTut1"
};

class WorldTut1Test : public fktest::WorldTest {
protected:
    void map() { scene(scenes::buildWorldMap); }
    engine::SceneObject* tut() { return world.findAny("WorldTut1"); }

    // The language panel, opened again if a choice had closed it.
    void choose(const char* button) {
        world.findAny("settingsPanel")->setActive(true);
        ASSERT_TRUE(world.click(*world.find(button)));
    }

    void act(Do d) {
        switch (d) {
            case Do::Frame: break;
            case Do::Tap: world.click(*tut()); break;
            case Do::TwoTaps:
                world.click(*tut());
                world.click(*tut());
                break;
            case Do::ChooseEnglish: choose("SetEnglishLanguage"); break;
            case Do::ChooseArabic: choose("SetArabicLanguage"); break;
            case Do::Reload: map(); break;
            case Do::ClearStore: prefs.deleteAll(); break;
        }
        frames(1);
    }

    void run(const std::vector<Row>& rows) {
        for (size_t i = 0; i < rows.size(); ++i) {
            act(rows[i].action);
            SCOPED_TRACE("row " + std::to_string(i));
            EXPECT_EQ(prefs.getInt("WorldTut1"), rows[i].saved);
            if (rows[i].step < 0) {
                EXPECT_EQ(tut(), nullptr);
                continue;
            }
            ASSERT_NE(tut(), nullptr);
            EXPECT_EQ(tut()->getComponent<WorldTut1>()->step, rows[i].step);
            const auto* image = tut()->getComponent<engine::Image>();
            EXPECT_EQ(image->sprite, *rows[i].hint ? "Tutorials/" + std::string(rows[i].hint) : "");
            EXPECT_EQ(image->color.a, *rows[i].hint ? 1.0f : 0.0f);
        }
    }
};

TEST_F(WorldTut1Test, RunsOnceAfterTheFirstLanguageChoice) {
    map();
    run({
        {Do::Frame, 0, "", 0},
        {Do::ChooseEnglish, 1, "EnTut01", 1},
        {Do::TwoTaps, 3, "EnTut02", 1},  // the second tap came while the step was 2
        {Do::Tap, -1, "", 1},
        {Do::Reload, 0, "", 1},
        {Do::ChooseArabic, 0, "", 1},
    });
}

TEST_F(WorldTut1Test, LeavingEarlyEndsItForGoodUntilTheStoreIsCleared) {
    map();
    run({
        {Do::ChooseArabic, 1, "Tut01", 1},
        {Do::Reload, 0, "", 1},
        {Do::ClearStore, 0, "", 0},
        {Do::ChooseArabic, 1, "Tut01", 1},
    });
}

TEST_F(WorldTut1Test, TheSecondPictureIsBigAndItsTapTargetFollows) {
    prefs.setString("Language", "Arabic");
    map();
    frames(1);
    world.click(*tut());
    frames(1);
    EXPECT_FLOAT_EQ(tut()->position().x, -0.75f);
    EXPECT_FLOAT_EQ(tut()->position().y, 0.75f);
    EXPECT_FLOAT_EQ(tut()->getComponent<engine::Image>()->size.x, 30.0f);
    EXPECT_FLOAT_EQ(tut()->getComponent<engine::Button>()->size.y, 15.0f * tutorials::kCardShareY);
}

}  // namespace
