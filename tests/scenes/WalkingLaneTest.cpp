// Customers walking in and customers walking out share the lane behind the seats: over busy
// levels of each restaurant (customers step in soon after a seat frees), played to their end
// with nobody served (every customer waits out its patience and leaves while others keep coming
// in, in twos and threes), no two figures walking on the screen are drawn over each other by
// more than a sliver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/MemoryPrefStore.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "hummus/CustomerHummusRest.h"
#include "scenes/Scenes.h"
#include "tests/support/FixedTextService.h"

namespace {

constexpr float kScreenHalfWidth = 35.6f / 2;
// Two figures in file stand a file's spacing apart and may touch; more than this share of a
// figure's width drawn over another is one walking through the other.
constexpr float kMostOverlap = 0.25f;
constexpr float kInTheLane = 0.75f;  // how far a figure has stepped back into the lane

struct Walker {
    float left, right;
    bool out;
    float depth;
};

struct Worst {
    float overlap = 0.0f;  // a share of the narrower figure's width
    std::string when;
};

// The later hummus levels let their customers in at a calm pace: one leaving is gone before the
// next walks in. Here every customer steps in at most this soon after its seat frees, so that the
// lane is busy in every level.
constexpr float kLongestDoorWait = 3.0f;

template <class Customer>
void hurry(engine::World& world) {
    world.forEachObject([](engine::SceneObject& o) {
        if (auto* c = o.getComponent<Customer>()) c->waitTime = std::min(c->waitTime, kLongestDoorWait);
    });
}

template <class Customer>
void collect(engine::World& world, std::vector<Walker>& walkers) {
    world.forEachObject([&](engine::SceneObject& o) {
        const auto* c = o.getComponent<Customer>();
        const auto* figure = o.getComponent<engine::SpriteRenderer>();
        // One still stepping up from its seat stands in front of the lane, where a passer-by
        // goes behind it.
        if (!c || !figure || !o.activeInHierarchy() || !c->inLane() || c->laneDepth() < kInTheLane) return;
        const float x = o.position().x + figure->offset.x, half = figure->size.x / 2;
        if (x + half < -kScreenHalfWidth || x - half > kScreenHalfWidth) return;
        walkers.push_back({x - half, x + half, c->walkingOut(), c->laneDepth()});
    });
}

struct Level {
    const char* name;
    int scene;
    bool grill;
};

class WalkingLane : public ::testing::TestWithParam<Level> {
protected:
    engine::MemoryPrefStore prefs;
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};
};

TEST_P(WalkingLane, FiguresComingInAndGoingOutNeverWalkThroughEachOther) {
    const Level level = GetParam();
    registerGameScenes(world, nullptr);
    prefs.setInt("WorldTut1", 1);
    world.loadScene(level.scene);
    world.frame(1.0f / 60.0f);
    if (level.grill) hurry<MashawiRestaurantCustomer>(world);
    else hurry<CustomerHummusRest>(world);
    Worst worst;
    int pairsSeen = 0, mixedPairs = 0;
    std::vector<Walker> walkers;
    for (int frame = 0; frame < 60 * 150; ++frame) {
        world.frame(1.0f / 60.0f);
        walkers.clear();
        if (level.grill) collect<MashawiRestaurantCustomer>(world, walkers);
        else collect<CustomerHummusRest>(world, walkers);
        for (size_t a = 0; a < walkers.size(); ++a) {
            for (size_t b = a + 1; b < walkers.size(); ++b) {
                const Walker& p = walkers[a];
                const Walker& q = walkers[b];
                ++pairsSeen;
                mixedPairs += p.out != q.out;
                const float width = std::min(p.right - p.left, q.right - q.left);
                const float overlap = (std::min(p.right, q.right) - std::max(p.left, q.left)) / width;
                if (overlap > worst.overlap)
                    worst = {overlap, "frame " + std::to_string(frame) + (p.out ? " out" : " in") +
                                          (q.out ? "/out" : "/in")};
            }
        }
    }
    EXPECT_GT(mixedPairs, 0) << "one walking in and one walking out on the screen together";
    EXPECT_LE(worst.overlap, kMostOverlap) << worst.when << " (" << pairsSeen << " pairs)";
}

INSTANTIATE_TEST_SUITE_P(BusyLevels, WalkingLane,
                         ::testing::Values(Level{"Hummus10", 11, false}, Level{"Hummus15", 16, false},
                                           Level{"Hummus20", 21, false}, Level{"Hummus25", 26, false},
                                           Level{"Hummus30", 31, false}, Level{"Hummus35", 36, false},
                                           Level{"Hummus40", 41, false}, Level{"Grill10", 52, true},
                                           Level{"Grill20", 62, true}, Level{"Grill30", 72, true},
                                           Level{"Grill40", 82, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
