// A restaurant's level list as the menu scenes build it: lock states from the store and the
// configuration, written back; stars; erasing the store; the buttons loading their scenes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "map/LevelButtonNew.h"
#include "map/LevelManagerNew.h"
#include "scenes/RestaurantMenu.h"
#include "tests/support/TestWorld.h"

namespace {

using engine::SceneObject;

// Each test fills the store first, then calls build(), which makes one restaurant's level list in
// a new scene and runs a frame so the manager and the buttons settle. Results are read from the
// buttons and from the store, because the list writes the lock states back. The restaurant's name
// is the prefix of its keys: level 6 of the hummus list is HummusRestLevel6, and its stars are
// under HummusRestLevel6_score.
class LevelListTest : public fktest::WorldTest {
protected:
    // Deleted is set inside the scene's builder, before the first frame, so the manager already
    // sees it when it does its work. Only HummusRestLevel7 is registered as a scene; the other
    // levels have nothing to load.
    void build(const char* restaurant = "HummusRestLevel", bool deleted = false) {
        world.registerScene(8, "HummusRestLevel7", [](engine::World& w) { w.createObject("Level7Scene"); });
        scene([=](engine::World& w) {
            SceneObject& page = w.createObject("LevelsPage");
            scenes::buildLevelList(w, page, restaurant);
            w.findAny("LevelManagerNew")->getComponent<LevelManagerNew>()->Deleted = deleted;
        });
        frames(1);
    }
    // ASSERT macros need a function returning void, so a missing button is reported with EXPECT
    // here.
    SceneObject& button(int level) {
        SceneObject* o = world.find("Level" + std::to_string(level));
        EXPECT_NE(o, nullptr) << level;
        return *o;
    }
    bool clickable(int level) { return button(level).getComponent<engine::Button>()->interactable; }
    // Writes the three stars as text, '*' for one switched on and '.' for one switched off, so a
    // score of 2 reads "**.". It looks at each star's own flag, so the result does not depend on
    // whether its parents are active.
    std::string stars(int level) {
        auto* b = button(level).getComponent<LevelButtonNew>();
        std::string out;
        for (auto* star : {&b->Star1, &b->Star2, &b->Star3}) out += star->get()->activeSelf() ? '*' : '.';
        return out;
    }
};

TEST_F(LevelListTest, ANewPlayerSeesTheFirstLevelOpenAndTheStoreLearnsIt) {
    build();
    std::vector<SceneObject*> buttons;
    world.findAllWithTag("LevelButton", buttons);
    EXPECT_EQ(buttons.size(), 40u);
    EXPECT_TRUE(clickable(1));
    EXPECT_EQ(prefs.getInt("HummusRestLevel1"), 1);
    for (int level = 2; level <= 40; ++level) {
        EXPECT_FALSE(clickable(level)) << level;
        // A missing key would read 0 as well, so hasKey is what proves that the closed state was
        // written.
        EXPECT_TRUE(prefs.hasKey("HummusRestLevel" + std::to_string(level))) << level;
        EXPECT_EQ(prefs.getInt("HummusRestLevel" + std::to_string(level)), 0) << level;
    }
    EXPECT_EQ(button(12).getComponent<LevelButtonNew>()->LevelText->text(), "12");
    EXPECT_EQ(button(12).parent()->name, "Spacer");
}

// Three stored values against the configuration: 0 on level 1 loses to the configured unlock and
// is rewritten as 1, 1 opens level 6, and 2 on level 7 counts as locked and is rewritten as 0.
TEST_F(LevelListTest, StoredUnlocksOpenLevelsAndAStoredZeroNeverLocksAConfiguredOne) {
    prefs.setInt("HummusRestLevel1", 0);
    prefs.setInt("HummusRestLevel6", 1);
    prefs.setInt("HummusRestLevel7", 2);  // only exactly 1 unlocks
    build();
    EXPECT_TRUE(clickable(1));
    EXPECT_EQ(prefs.getInt("HummusRestLevel1"), 1);
    EXPECT_TRUE(clickable(6));
    EXPECT_EQ(button(6).getComponent<LevelButtonNew>()->unlocked, 1);
    EXPECT_FALSE(clickable(7));
    EXPECT_EQ(prefs.getInt("HummusRestLevel7"), 0);
}

TEST_F(LevelListTest, StarsShowTheBestScore) {
    // Entry i is stored as the score of level i + 1, so the 3 belongs to level 4. Only 1, 2 and 3
    // light stars; a value outside that range, such as 4 or -1, lights none and is not clamped.
    const std::pair<int, const char*> cases[] = {{0, "..."}, {1, "*.."}, {2, "**."}, {3, "***"}, {4, "..."}, {-1, "..."}};
    for (int i = 0; i < 6; ++i) prefs.setInt("HummusRestLevel" + std::to_string(i + 1) + "_score", cases[i].first);
    build();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stars(i + 1), cases[i].second) << "score " << cases[i].first;
}

// Unlike the settings menu's reset, this wipes the whole store, the language included.
TEST_F(LevelListTest, DeletedErasesEverythingBeforeTheListIsBuilt) {
    prefs.setInt("TotalGameMoney", 5000);
    prefs.setString("Language", "English");
    prefs.setInt("HummusRestLevel6", 1);
    prefs.setInt("HummusRestLevel1_score", 3);
    build("HummusRestLevel", /*deleted=*/true);
    EXPECT_FALSE(prefs.hasKey("TotalGameMoney"));
    EXPECT_FALSE(prefs.hasKey("Language"));
    EXPECT_FALSE(clickable(6));
    EXPECT_EQ(stars(1), "...");
    EXPECT_EQ(prefs.getInt("HummusRestLevel1"), 1);  // the configured unlock is written again

    // Called directly with no frame after it, so nothing has written the configured unlock back
    // when the key is checked.
    world.findAny("LevelManagerNew")->getComponent<LevelManagerNew>()->DeleteAll();
    EXPECT_FALSE(prefs.hasKey("HummusRestLevel1"));
}

TEST_F(LevelListTest, AnUnlockedButtonLoadsItsSceneByNameALockedOneIgnoresClicks) {
    prefs.setInt("HummusRestLevel7", 1);
    build();
    std::string why;
    // A refused click returns false, and the frame after it would carry out a scene change if one
    // had been asked for.
    EXPECT_FALSE(world.click(button(8), &why));
    frames(1);
    EXPECT_EQ(world.sceneName(), "TestScene");
    ASSERT_TRUE(world.click(button(7)));
    frames(1);
    EXPECT_EQ(world.sceneName(), "HummusRestLevel7");
}

TEST_F(LevelListTest, AGrillLevelWithoutItsSceneLogsAndStays) {
    build("MashawiRestLevel");
    EXPECT_EQ(prefs.getInt("MashawiRestLevel1"), 1);
    // Empties the log, so the last line read below comes from the click and not from building the
    // list.
    engine::takeRecentLogLines();
    ASSERT_TRUE(world.click(button(1)));
    frames(1);
    EXPECT_EQ(world.sceneName(), "TestScene");
    const auto lines = engine::takeRecentLogLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("no scene named MashawiRestLevel1"), std::string::npos) << lines.back();
}

}  // namespace

TEST_F(LevelListTest, TheListReadsInThePlayersDirection) {
    forEachReadingDirection([&](bool fromTheRight) {
        build();
        // Ten buttons make a row: 1 and 10 are its ends, and 11 starts the next one. If the row is
        // centred, its ends add up to twice the parent's x; with a parent at 100, ends at 40 and
        // 160 give 200 in either direction.
        const float x1 = button(1).position().x, x2 = button(2).position().x, x10 = button(10).position().x;
        EXPECT_EQ(x2 < x1, fromTheRight);
        EXPECT_EQ(x10 < x1, fromTheRight);  // a whole row, first to last
        EXPECT_FLOAT_EQ(button(11).position().x, x1);  // each row starts on the same side
        EXPECT_LT(button(11).position().y, button(1).position().y);
        EXPECT_FLOAT_EQ(x1 + x10, 2.0f * button(1).parent()->position().x);  // centred either way
        auto* stars = button(1).getComponent<LevelButtonNew>();  // the first star won on the same side
        EXPECT_EQ(stars->Star3.get()->position().x < stars->Star1.get()->position().x, fromTheRight);
    });
}

TEST_F(LevelListTest, APadlockCoversEveryLockedButtonAndFollowsItsState) {
    prefs.setInt("HummusRestLevel3", 1);
    build();
    // The padlock and the star places are found by child index, 5 and 6, so the order in which a
    // button's children are built matters to this test.
    auto padlock = [&](int level) { return button(level).child(5); };
    // An open button shows the places of its three stars, a locked one does not.
    auto slots = [&](int level) { return button(level).child(6); };
    // A locked button is also muted, so open and locked levels differ at a glance.
    auto muted = [&](int level) { return button(level).getComponent<engine::Image>()->color != engine::Color::white(); };
    EXPECT_EQ(padlock(1)->name, "Padlock");
    // The first level is open by configuration, the second closed, the third open from the store,
    // and the fortieth is the far end of the list.
    const std::pair<int, bool> cases[] = {{1, false}, {2, true}, {3, false}, {40, true}};
    for (auto [level, locked] : cases) {
        EXPECT_EQ(padlock(level)->activeSelf(), locked) << level;
        EXPECT_EQ(muted(level), locked) << level;
        EXPECT_EQ(slots(level)->activeSelf(), !locked) << level;
    }

    // The fields are changed on the finished list, one each way. One frame must be enough for
    // padlock, colour and star places to follow, without building the list again.
    button(2).getComponent<LevelButtonNew>()->unlocked = 1;
    button(3).getComponent<LevelButtonNew>()->unlocked = 0;
    frames(1);
    EXPECT_FALSE(padlock(2)->activeSelf());
    EXPECT_TRUE(padlock(3)->activeSelf());
    EXPECT_FALSE(muted(2));
    EXPECT_TRUE(muted(3));
    EXPECT_TRUE(slots(2)->activeSelf());
    EXPECT_FALSE(slots(3)->activeSelf());
}
