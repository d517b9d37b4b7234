// Random play: thousands of seeded presses, drags and releases over the kitchen and the seats
// for 30 minutes of game time, level after level. Nothing may crash, and after every frame the
// counters must be sound: served plus lost never above the customers, and a customer credited
// only for products that matched one of its open bubbles and left the counter in that frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "hummus/CusomerManager.h"
#include "hummus/ProductIDs.h"
#include "tests/hummus/KitchenFixture.h"

using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr double kPlaySeconds = 30 * 60;

// Play runs as randomGesture picking a target, gesture moving the pointer, and step running each
// frame between a snapshot of the products and check. Gestures must advance time through step, not
// the base frames(), or a product handed over in an unwatched frame would later look like a credit
// without a product.
class KitchenRandomPlay : public fktest::KitchenTest {
protected:
    // The number is copied because it can no longer be read from the product once the frame has
    // destroyed it; the reference then yields null, which is how check sees that it left.
    struct Seen {
        engine::ObjectRef product;
        int productId;
    };
    struct Bubbles {
        std::array<int, 3> order;      // as designed
        std::array<bool, 3> credited;  // as of the last frame
    };

    std::mt19937 rng{seed()};
    std::vector<Seen> before;
    std::vector<Bubbles> bubbles;
    std::vector<SceneObject*> scratch;
    int levelsPlayed = 0, gestures = 0, credits = 0, served = 0;

    // The variable is read as decimal; text without leading digits gives seed 0, which is still a
    // valid seed.
    static uint32_t seed() {
        const char* s = std::getenv("FK_RANDOM_PLAY_SEED");
        return s ? static_cast<uint32_t>(std::strtoul(s, nullptr, 10)) : 20261222u;
    }
    float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng); }
    // Both bounds of the distribution are inclusive, hence n - 1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }

    // Negative numbers mark empty bubbles. The mix includes one order that wants the same product
    // twice and one with its empty bubble in the middle.
    std::vector<levels::CustomerDesign> design() {
        const std::array<int, 3> orders[] = {{1, -2, -3}, {4, 25, -3}, {12, -2, -3}, {17, 2, -3},
                                             {25, 25, -3}, {0, 9, 16}, {5, -2, -3}, {13, 10, -3},
                                             {20, -2, 25}, {3, 1, -3}};
        std::vector<levels::CustomerDesign> list;
        for (const auto& o : orders) list.push_back(customer(o[0], o[1], o[2], 30.0f));
        return list;
    }
    void startLevel() {
        freshStart();
        level(design(), 240.0f);
        bubbles.clear();
        // Entry i describes Customer i + 1, so this list must keep the order of the customers
        // given to level(). Credits start afresh because they belonged to the previous level's
        // customers.
        for (const auto& c : design()) bubbles.push_back({c.order, {false, false, false}});
        ++levelsPlayed;
    }

    CustomerHummusRest& cust(size_t i) {
        return *world.findAny("Customer" + std::to_string(i + 1))->getComponent<CustomerHummusRest>();
    }
    // The pointers are good only until the next frame, which may destroy products. step refills
    // scratch too, so take what you need from it before stepping.
    void products(std::vector<SceneObject*>& out) {
        out.clear();
        world.forEachObject([&](SceneObject& o) {
            if (!o.isDestroyed() && o.activeInHierarchy() && o.getComponent<detectCollHummusRest>()) out.push_back(&o);
        });
    }

    // One frame, with the bookkeeping checks around it.
    void step() {
        products(scratch);
        before.clear();
        for (SceneObject* o : scratch) before.push_back({o->ref(), o->getComponent<detectCollHummusRest>()->ProductID});
        world.frame(kFrame);
        check();
    }
    void steps(int n) {
        for (int i = 0; i < n; ++i) step();
    }

    // A failed ASSERT leaves only this function; the gesture under way still finishes, and the
    // test's loop then stops on HasFatalFailure.
    void check() {
        const int total = static_cast<int>(bubbles.size());
        ASSERT_LE(CusomerManager::servedCustomers + CusomerManager::lostCustomers, total);
        ASSERT_GE(CusomerManager::servedCustomers, 0);
        ASSERT_GE(CusomerManager::lostCustomers, 0);
        for (size_t i = 0; i < bubbles.size(); ++i) {
            CustomerHummusRest& c = cust(i);
            const bool now[3] = {c.object1delivered, c.object2delivered, c.object3delivered};
            int owed = 0;
            for (int k = 0; k < 3; ++k) {
                // Summed before the skip below, so bubbles credited in earlier frames still count:
                // for order {17, 2, -3} with both delivered, owed is the price of 17 plus the
                // price of 2.
                if (now[k]) owed += c.GetPrice(bubbles[i].order[k]);
                if (!now[k] || bubbles[i].credited[k]) continue;
                // Newly credited: the bubble was open and a product of its number left the counter.
                ASSERT_GE(bubbles[i].order[k], 0) << "customer " << i + 1 << " credited for an empty bubble";
                auto gone = std::find_if(before.begin(), before.end(), [&](const Seen& s) {
                    return s.productId == bubbles[i].order[k] && !s.product.get();
                });
                ASSERT_NE(gone, before.end()) << "customer " << i + 1 << " bubble " << k + 1
                                              << " credited without a matching product handed over";
                // No real order is negative here, so -100 cannot match again: two bubbles asking
                // for 25 credited in one frame need two vanished products.
                gone->productId = -100;  // one product pays for one bubble
                bubbles[i].credited[k] = true;
                ++credits;
            }
            // A bubble paid twice would leave its delivered flag unchanged but raise totalPrice,
            // and is caught here.
            ASSERT_EQ(c.totalPrice, owed) << "customer " << i + 1 << " (no tips in this level)";
        }
    }

    // Where a carried item must be let go to land on `target`, `lift` below it, with some error.
    Vec2 aim(Vec2 target, float lift, float error) {
        // The lift cancels out for the item itself: with lift 1.5 the pointer aims 0.8 below the
        // target and the item stands 0.7 above it, give or take the error.
        return target + Vec2{uniform(-error, error), 0.7f - lift + uniform(-error, error)};
    }
    Vec2 anywhere() { return {uniform(-17.8f, 17.8f), uniform(-10.0f, 10.0f)}; }
    Vec2 someProduct() {
        products(scratch);
        // With no product on the counter pick would get an empty range, so any point serves
        // instead.
        return scratch.empty() ? anywhere() : scratch[static_cast<size_t>(pick(static_cast<int>(scratch.size())))]->position();
    }
    Vec2 someSeat() { return at("Seat" + std::to_string(1 + pick(4))); }

    void gesture(Vec2 from, Vec2 to) {
        ++gestures;
        world.pointerDown(from);
        step();
        // With 0 moves the loop is skipped, so nothing divides by zero and the pointer is released
        // where it was pressed. With 4 it stops at a quarter, half, three quarters and the full
        // way.
        const int moves = pick(12);
        const Vec2 start = from;
        for (int i = 1; i <= moves; ++i) {
            world.pointerMove(start + (to - start) * (static_cast<float>(i) / moves));
            step();
        }
        steps(pick(4));
        world.pointerUp();
        step();
    }

    void randomGesture() {
        static const char* piles[] = {"AllBread", "AllBreadHamam", "HummusContainer"};
        static const char* bowls[] = {"Hummus", "FoolBowl", "RegularSalad", "TahiniSalad",
                                      "HotSauce", "ChickPea", "Mint", "Sour"};
        // The limits are cumulative percentages: r < 35 after r < 15 gives the bowls 20 in 100,
        // and the final branch gets 15.
        const int r = pick(100);
        if (r < 15) {
            const Vec2 p = at(piles[pick(3)]);
            gesture(p, p);
        } else if (r < 35) {
            gesture(at(bowls[pick(8)]), aim(someProduct(), 1.5f, 1.2f));
        } else if (r < 42) {
            gesture(at("FalafelFryer"), at("FalafelFryer"));
        } else if (r < 52) {
            const Vec2 place = at("Falafel" + std::to_string(1 + pick(3)) + "Place");
            // An error of 0.8 puts the portion between 0.1 below and 1.5 above the product's
            // centre, so both landings and refusals occur.
            gesture(place, aim(someProduct(), 1.5f, 0.8f));
        } else if (r < 58) {
            // When the pot is not found nothing happens and no game time passes; the caller's loop
            // simply draws again.
            if (SceneObject* pot = world.find("TeaPot" + std::to_string(1 + pick(3)))) gesture(pot->position(), pot->position());
        } else if (r < 85) {
            const Vec2 target = pick(10) == 0 ? at("Trash") : someSeat();
            gesture(someProduct(), aim(target, 1.0f, 2.5f));
        } else {
            gesture(anywhere(), anywhere());
        }
    }
};

TEST_F(KitchenRandomPlay, ThirtyMinutesOfRandomPlayKeepTheCountersSound) {
    SCOPED_TRACE("seed " + std::to_string(seed()) + " (FK_RANDOM_PLAY_SEED picks another)");
    prefs.setInt("HummusRestLevelLastUnlocked", 20);
    prefs.setInt("RegSlots", 3);
    prefs.setInt("HamamSlots", 3);
    prefs.setInt("ContPortions", 3);
    prefs.setInt("FalafelPlace", 3);
    prefs.setInt("TeaCups", 1 + static_cast<int>(seed() % 3));
    startLevel();
    double played = 0;
    while (played < kPlaySeconds && !HasFatalFailure()) {
        const double t0 = world.time().time;
        randomGesture();
        // Adding differences, before any restart, keeps the total independent of what loading a
        // level does to the clock.
        played += world.time().time - t0;
        // An ended level stops the game: start it again, as a player retrying would.
        if (world.timeScale() == 0) {
            // Must be read before startLevel clears the shared counters. Customers served in a
            // level still running at the end are not in this sum.
            served += CusomerManager::servedCustomers;
            startLevel();
        }
    }
    // An aborted run falls short of the totals below, which would only bury the real failure.
    if (HasFatalFailure()) return;
    EXPECT_GE(played, kPlaySeconds);
    EXPECT_GT(gestures, 2000);
    EXPECT_GT(credits, 0) << "random play should hand some products over";
    std::printf("random play: %d gestures, %d levels, %d products credited, %d customers served\n", gestures,
                levelsPlayed, credits, served);
}

}  // namespace
