// The "Relaxed" setting: in both restaurants the customers wait and the level clock runs half as
// long again (upgrade bonuses included); the goal and so the stars stay as they are.
#include <gtest/gtest.h>

#include "core/SceneNumbers.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "hummus/CustomerHummusRest.h"
#include "results/ClockCode.h"
#include "results/MoneyCollected.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/support/LevelDesigns.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"

using namespace fktest;

namespace {

// Builds a complete level in each restaurant under four combinations of the setting and the
// upgrade bonuses, then compares the base times of the clock and the customers, and the goal.
// design() gives both restaurants the same figures: a 30 s wait, a 100 s clock and a goal of 120.
// Settings and bonuses are saved before the scene is loaded, and one frame runs before anything is
// read.
class RelaxedPace : public WorldTest {
protected:
    void SetUp() override { resetSharedLevelState(); }

    static levels::LevelDesign design(const char* restaurant) {
        const levels::CustomerDesign c = customerDesign({1, -2, -3}, 30.0f);
        return levelDesign(restaurant, 3, {c, c}, 100.0f, 120.0f);
    }
    // The restaurants have separate customer classes, so the caller names the one to look for. A
    // missing object or component gives -1, which fails the comparison instead of dereferencing
    // null.
    template <class Customer>
    float patience(const char* name) {
        engine::SceneObject* o = world.findAny(name);
        auto* c = o ? o->getComponent<Customer>() : nullptr;
        return c ? c->baseTime : -1.0f;
    }
};

TEST_F(RelaxedPace, CustomersWaitAndTheClockRunsHalfAsLongAgainWithTheGoalUnchanged) {
    struct Case {
        bool relaxed;
        float clockBonus, patienceBonus;
        float clock, wait;
    };
    // The bonus is added before the stretch: (100 + 8) * 1.5 = 162 and (30 + 4) * 1.5 = 51. Adding
    // it afterwards would give 158 and 49.
    const Case cases[] = {{false, 0, 0, 100, 30}, {true, 0, 0, 150, 45}, {false, 8, 4, 108, 34},
                          {true, 8, 4, 162, 51}};
    for (const Case& c : cases) {
        for (const bool grill : {false, true}) {
            SCOPED_TRACE(std::string(grill ? "grill" : "hummus") + (c.relaxed ? ", relaxed" : ""));
            resetSharedLevelState();  // each case starts afresh, store and class-wide values
            prefs.deleteAll();
            // Written only when on, so the other cases run with the key absent; deleteAll() above
            // removes what an earlier case saved.
            if (c.relaxed) prefs.setInt("Relaxed", 1);
            prefs.setFloat(grill ? "MashawiLevTime" : "HumLevTime", c.clockBonus);
            prefs.setFloat(grill ? "MashawiCusTime" : "HumCusTime", c.patienceBonus);
            const levels::LevelDesign d = design(grill ? "MashawiRestLevel" : "HummusRestLevel");
            // Levels count from 1, so level 3 is the restaurant's first scene number plus 2. The
            // builder captures its own copy of the design.
            world.loadSceneWith((grill ? scene::kFirstGrillLevel : scene::kFirstHummusLevel) + d.level - 1,
                                std::string(d.restaurant) + std::to_string(d.level), [d, grill](engine::World& w) {
                grill ? scenes::buildGrillLevel(w, d) : scenes::buildHummusLevel(w, d);
            });
            frames(1);
            // The clock's object is named differently in each restaurant.
            engine::SceneObject* clock = world.findAny(grill ? "MashawiLevTime" : "Image (1)");
            ASSERT_NE(clock, nullptr);
            EXPECT_FLOAT_EQ(clock->getComponent<ClockCode>()->baseTime, c.clock);
            for (const char* name : {"Customer1", "Customer2"})
                EXPECT_FLOAT_EQ(grill ? patience<MashawiRestaurantCustomer>(name) : patience<CustomerHummusRest>(name),
                                c.wait)
                    << name;
            EXPECT_FLOAT_EQ(MoneyCollected::LevelGoal, 120.0f);
        }
    }
}

}  // namespace
