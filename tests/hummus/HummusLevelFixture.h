#pragma once
// A hummus level built from a design in code, with the class-wide values cleared between tests
// (they are process-wide, as in the game) and a way to hand a product over as a served product's
// drop does: naming the target and raising its slot's delivery flag before the frame's updates.
#include <string>

#include "core/SceneNumbers.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/ProductIDs.h"
#include "hummus/detectCollHummusRest.h"
#include "results/CheckMoney.h"
#include "results/ClockCode.h"
#include "results/ExpCollected.h"
#include "results/MoneyCollected.h"
#include "results/finisScreenNumbers.h"
#include "scenes/HummusLevelScene.h"
#include "tests/support/LevelDesigns.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"

namespace fktest {

class HummusLevelTest : public WorldTest {
protected:
    // Every test starts from a clean slate, and so does each case of a table (a case calls it
    // before loading its own level).
    static void freshStart() { resetSharedLevelState(); }
    void SetUp() override { freshStart(); }

    static levels::CustomerDesign customer(std::array<int, 3> order, float patience = dining::kDefaultPatience,
                                           float waitTime = 0.0f, std::string look = "m1H") {
        return customerDesign(order, patience, waitTime, std::move(look));
    }
    static levels::LevelDesign design(std::vector<levels::CustomerDesign> customers,
                                      float clockSeconds = 600.0f) {
        return levelDesign("HummusRestLevel", 3, std::move(customers), clockSeconds);
    }
    // `n` customers ordering one regular bread with hummus each.
    static levels::LevelDesign crowd(int n, float clockSeconds = 600.0f) {
        std::vector<levels::CustomerDesign> list;
        for (int i = 0; i < n; ++i) list.push_back(customer({1, -2, -3}));
        return design(list, clockSeconds);
    }

    // The design, built as the scene of hummus level `level` (its number and its name).
    void load(const levels::LevelDesign& d, int level = 3) {
        build(d, scene::kFirstHummusLevel + level - 1, "HummusRestLevel" + std::to_string(level));
    }
    // The design under any scene name (the driver reads its level from the name), as level 3's scene.
    void loadAs(const levels::LevelDesign& d, std::string sceneName) {
        build(d, scene::kFirstHummusLevel + 2, std::move(sceneName));
    }
    void build(const levels::LevelDesign& d, int sceneNumber, std::string sceneName) {
        world.loadSceneWith(sceneNumber, std::move(sceneName), [d](engine::World& w) { scenes::buildHummusLevel(w, d); });
    }

    CustomerHummusRest& cust(int i) {
        return *obj("Customer" + std::to_string(i)).getComponent<CustomerHummusRest>();
    }
    CusomerManager& driver() { return *obj("CusomerManager").getComponent<CusomerManager>(); }
    std::string sprite(int i) {
        return obj("Customer" + std::to_string(i)).getComponent<engine::SpriteRenderer>()->sprite;
    }
    int bubble(int i, int k) {
        return obj("Customer" + std::to_string(i)).child(k)->getComponent<ProductIDs>()->ProductID;
    }

    // Runs frames until every customer in [first, last] sits (at most 10 s).
    void seat(int first, int last) {
        for (int f = 0; f < 600; ++f) {
            bool all = true;
            for (int i = first; i <= last; ++i) all = all && cust(i).isSeated;
            if (all) return;
            frames(1);
        }
        ADD_FAILURE() << "customers did not sit down";
    }

    // A product for bubble `slot` of the named customer has just been dropped on it.
    void hand(const std::string& customerName, int slot) {
        CustomerHummusRest::objectName = customerName;
        bool* flags[] = {&detectCollHummusRest::toDestroy1, &detectCollHummusRest::toDestroy2,
                         &detectCollHummusRest::toDestroy3};
        *flags[slot - 1] = true;
    }
    // Hands over and runs the frame of the drop and the next one (the customer settles a
    // complete order in the frame after the last product).
    void serve(int i, int slot) {
        hand("Customer" + std::to_string(i), slot);
        frames(2);
    }

    int count(const std::string& name) {
        int n = 0;
        world.forEachObject([&](engine::SceneObject& o) { n += o.name == name && !o.isDestroyed(); });
        return n;
    }
};

}  // namespace fktest
