// A level's music livens up in its last twenty seconds and calms down when the level is over;
// the next scene's music starts without the layer.
#include <gtest/gtest.h>

#include "core/BackgroundMusic.h"
#include "core/LevelCounters.h"
#include "core/SceneNumbers.h"
#include "results/LevelMusic.h"
#include "tests/hummus/HummusLevelFixture.h"

namespace {

TEST(LevelMusicRule, OnlyTheLastTwentySecondsOfALevelStillOn) {
    struct Case {
        float left;
        bool over, lively;
    };
    const Case cases[] = {{60.0f, false, false}, {20.01f, false, false}, {20.0f, false, true}, {5.0f, false, true},
                          {0.01f, false, true},  {0.0f, false, false},   {-3.0f, false, false}, {10.0f, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(LevelMusic::livelyAt(c.left, c.over), c.lively) << c.left << (c.over ? " over" : "");
}

class LevelMusicTest : public fktest::HummusLevelTest {};

// The level before left the shared "level complete" flag set, and no one here has paid yet (no
// cash pile cleared it): the layer still comes in the last twenty seconds, and goes when this
// level ends.
TEST_F(LevelMusicTest, TheLayerComesInNearTheEndAndGoesWithTheLevel) {
    core::LevelCounters::levelComplete = true;
    load(crowd(1, 30.0f));
    seconds(5.0f);
    EXPECT_FALSE(world.music().lively());
    seconds(6.0f);  // 19 s left
    EXPECT_TRUE(world.music().lively());
    EXPECT_EQ(world.music().playing(), "Music/Hummus");
    seat(1, 1);
    serve(1, 1);  // the only customer served: the level ends
    for (int f = 0; f < 600 && !obj("FinishScreen").activeSelf(); ++f) frames(1);
    ASSERT_TRUE(obj("FinishScreen").activeSelf());
    frames(1);
    EXPECT_FALSE(world.music().lively());

    // Back in the restaurant's menu the same track goes on, plain.
    core::LevelCounters::levelComplete = true;
    load(crowd(1, 15.0f));
    frames(2);
    EXPECT_TRUE(world.music().lively()) << "a short level is lively from the start";
    seconds(16.0f);
    EXPECT_FALSE(world.music().lively()) << "time is up";
    world.loadSceneWith(scene::kHummusMenu, "HummusMenu", [](engine::World& w) {
        w.createObject("BackgroundMusic").addComponent<BackgroundMusic>(BackgroundMusic::kHummus);
    });
    EXPECT_FALSE(world.music().lively());
    EXPECT_EQ(world.music().playing(), "Music/Hummus");
}

}  // namespace
