// A star pops in when it first shows and again when its picture changes, on real time.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "results/StarPop.h"
#include "tests/support/TestWorld.h"

namespace {

using fktest::WorldTest;

TEST(StarPopCurve, StartsAtNothingOvershootsAndSettles) {
    EXPECT_FLOAT_EQ(StarPop::popScale(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(StarPop::popScale(1.0f), 1.0f);
    // At 70% of the way the star is already more than 5% above its final size, and it then shrinks
    // back to 1.
    EXPECT_GT(StarPop::popScale(0.7f), 1.05f);
    EXPECT_FLOAT_EQ(StarPop::popScale(2.0f), 1.0f) << "clamped past the end";
}

class StarPopTest : public WorldTest {
protected:
    engine::SceneObject* star = nullptr;
    void SetUp() override {
        scene([&](engine::World& w) {
            star = &w.createObject("Star");
            // A scale other than 1 shows that the pop returns to the star's own size. It is set
            // before StarPop is added, as the pop starts from 0 and must still know it.
            star->setLocalScale({2.0f, 2.0f});
            star->addComponent<engine::Image>("GUI/StarEmpty", engine::Vec2{1, 1});
            // Half a second is 30 frames: 20 frames catch the overshoot and 35 are past the end.
            star->addComponent<StarPop>()->duration = 0.5f;
        });
    }
    float scale() const { return star->localScale().x; }
};

TEST_F(StarPopTest, PopsToItsOwnScaleAndAgainWhenItsPictureChanges) {
    EXPECT_EQ(scale(), 0.0f) << "hidden until the pop starts";
    frames(20);
    EXPECT_GT(scale(), 2.0f) << "overshoots its own scale";
    frames(15);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
    EXPECT_FALSE(star->getComponent<StarPop>()->isPopping());

    star->getComponent<engine::Image>()->sprite = "GUI/StarFull";
    // Two frames into the new pop the star is still small.
    frames(2);
    EXPECT_LT(scale(), 1.0f) << "a star that turns full pops again";
    frames(40);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
}

TEST_F(StarPopTest, FinishesWhileTheGameIsStopped) {
    world.setTimeScale(0.0f);
    // With game time stopped, the pop can end only if it runs on real time.
    frames(40);
    EXPECT_FLOAT_EQ(scale(), 2.0f);
}

}  // namespace
