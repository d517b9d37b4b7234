#pragma once
// A fixture for the hummus kitchen: the whole kitchen scene (optionally with something more),
// pointer gestures that run frames the way a finger does, and a clean slate of class-wide
// values before every test.
#include <string>

#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/FalafelMover.h"
#include "hummus/TeaStove.h"
#include "hummus/detectCollHummusRest.h"
#include "hummus/hummusBowl.h"
#include "hummus/instantiateIng.h"
#include "results/CheckMoney.h"
#include "results/ExpCollected.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"
#include "scenes/HummusKitchen.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/support/LevelDesigns.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"

namespace fktest {

class KitchenTest : public WorldTest {
protected:
    // Every test starts from a clean slate, and so does each case of a table (a case calls it
    // before building its own scene).
    static void freshStart() { resetSharedLevelState(); }
    void SetUp() override { freshStart(); }

    template <class F>
    void kitchen(F&& extra) {
        scene([&](engine::World& w) {
            scenes::buildHummusKitchen(w);
            extra(w);
        });
    }
    void kitchen() {
        kitchen([](engine::World&) {});
    }

    // A whole hummus level (level 1) with these customers, kitchen included.
    void level(std::vector<levels::CustomerDesign> customers, float clockSeconds = 600.0f) {
        const levels::LevelDesign d = levelDesign("HummusRestLevel", 1, std::move(customers), clockSeconds);
        world.loadSceneWith(scene::kFirstHummusLevel, "HummusRestLevel1", [d](engine::World& w) { scenes::buildHummusLevel(w, d); });
    }
    static levels::CustomerDesign customer(int a, int b = -2, int c = -3, float patience = dining::kDefaultPatience) {
        return customerDesign({a, b, c}, patience);
    }
    // Until the first `n` customers sit at their seats.
    void untilSeated(int n = 1) {
        for (int i = 0; i < 60 * 30; ++i) {
            bool all = true;
            for (int k = 1; k <= n; ++k) {
                auto* c = world.findAny("Customer" + std::to_string(k))->getComponent<CustomerHummusRest>();
                all = all && c->isSeated;
            }
            if (all) return;
            frames(1);
        }
        ADD_FAILURE() << "customers not seated";
    }

    // A finger rests a moment over the target before it lets go: touches seen in a frame's
    // physics reach the components' copies in that frame's updates.
    void drag(engine::Vec2 from, engine::Vec2 to, int steps = 10, int hold = 2) {
        press(from);
        moveTo(to, steps);
        frames(hold);
        release();
    }
    // Carries what the pointer holds over `via` first (so it touches it), then to where the
    // carried item stands at `final`, with the item `lift` above the pointer.
    void carry(engine::Vec2 from, engine::Vec2 via, engine::Vec2 final, float lift) {
        press(from);
        moveTo(via - engine::Vec2{0, lift});
        moveTo(final - engine::Vec2{0, lift}, 4);
        frames(2);
        release();
    }
};

}  // namespace fktest
