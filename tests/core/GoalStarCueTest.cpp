#include <gtest/gtest.h>

#include "core/GoalStarCue.h"
#include "core/LevelCounters.h"
#include "tests/support/TestWorld.h"

namespace {

class GoalStarCueTest : public fktest::WorldTest {};

// Once for each rise of the score (two stars in one pickup sound once), never for a score that
// stays or starts again from 0 in the next level.
TEST_F(GoalStarCueTest, SoundsWhenTheScoreRises) {
    core::LevelCounters::score = 0;
    engine::AudioSource* sound = nullptr;
    scene([&](engine::World& w) {
        engine::SceneObject& o = w.createObject("GoalStarCue");
        sound = o.addComponent<engine::AudioSource>("GoalStar");
        o.addComponent<GoalStarCue>()->sound = sound;
    });
    const std::pair<int, int> steps[] = {{0, 0}, {1, 1}, {1, 1}, {3, 2}, {3, 2}, {0, 2}, {1, 3}};
    for (const auto& [score, plays] : steps) {
        core::LevelCounters::score = score;
        frames(1);
        EXPECT_EQ(sound->playCount(), plays) << "score " << score;
    }
}

}  // namespace
