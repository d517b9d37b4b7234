// Replays and the level bot rely on a level playing out the same way each time: from the same
// save, with the same seed and the same gestures at the same frames, a busy level of each
// restaurant ends with the same save and the same counters. The gestures come from a pseudo-
// random hand of its own (seeded too) that presses and carries whatever lies on the counter.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/LevelCounters.h"
#include "core/SceneNumbers.h"
#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"
#include "grill/MashawiCustomerManager.h"
#include "grill/MashawiPlates.h"
#include "grill/MashawiRestaurantCustomer.h"
#include "grill/destroyMet.h"
#include "hummus/CusomerManager.h"
#include "hummus/CustomerHummusRest.h"
#include "hummus/detectCollHummusRest.h"
#include "results/CheckMoney.h"
#include "results/MoneyCollected.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/support/TestWorld.h"

namespace {

// A store that also keeps every value written, so two runs' saves can be compared whole.
class RecordingPrefs : public fktest::TestPrefs {
public:
    void setInt(std::string_view key, int value) override {
        TestPrefs::setInt(key, value);
        written[std::string(key)] = "i" + std::to_string(value);
    }
    void setFloat(std::string_view key, float value) override {
        TestPrefs::setFloat(key, value);
        std::ostringstream s;
        s.precision(9);
        s << "f" << value;
        written[std::string(key)] = s.str();
    }
    void setString(std::string_view key, std::string_view value) override {
        TestPrefs::setString(key, value);
        written[std::string(key)] = "s" + std::string(value);
    }
    std::map<std::string, std::string> written;
};

// Where the hand may press, and what it may carry where (the target already shifted for how
// high the carried thing rides over the finger).
struct Spots {
    std::vector<engine::Vec2> presses, carryFrom, carryTo;
};
void addNamed(engine::World& w, std::vector<engine::Vec2>& to, std::initializer_list<const char*> names,
              engine::Vec2 shift = {}) {
    for (const char* n : names)
        if (const engine::SceneObject* o = w.find(n)) to.push_back(o->position() + shift);
}
template <class T>
void addAll(engine::World& w, std::vector<engine::Vec2>& to, engine::Vec2 shift = {}) {
    w.forEachObject([&](engine::SceneObject& o) {
        if (o.activeInHierarchy() && o.getComponent<T>()) to.push_back(o.position() + shift);
    });
}

void hummusSpots(engine::World& w, Spots& s) {
    addNamed(w, s.presses, {"AllBread"});
    addAll<CheckMoney>(w, s.presses);
    addNamed(w, s.carryFrom, {"Hummus"});
    addAll<detectCollHummusRest>(w, s.carryFrom);
    addAll<detectCollHummusRest>(w, s.carryTo, {0, -0.8f});
    addAll<CustomerHummusRest>(w, s.carryTo, {0, -0.3f});
}
void grillSpots(engine::World& w, Spots& s) {
    addNamed(w, s.presses, {"Kebab", "OnionsPlate", "Plates", "Pepsi"});
    addAll<CheckMoney>(w, s.presses);
    addAll<destroyMet>(w, s.carryFrom);
    addAll<MashawiPlates>(w, s.carryFrom);
    addAll<MashawiPlates>(w, s.carryTo, {0, -0.8f});
    addAll<MashawiRestaurantCustomer>(w, s.carryTo, {0, -3.0f});
}

struct Restaurant {
    const char* name;
    const char* designName;
    int firstLevelScene;
    std::vector<std::array<int, 3>> orders;
    std::vector<std::pair<const char*, int>> save;  // the save the level starts from
    void (*build)(engine::World&, const levels::LevelDesign&);
    void (*spots)(engine::World&, Spots&);
    const int* served;
    const int* lost;
};

void PrintTo(const Restaurant& r, std::ostream* os) { *os << r.name; }

struct Outcome {
    std::map<std::string, std::string> save;
    std::vector<long long> counters;
    std::vector<std::string> scene;  // what is left in the scene: names, places, pictures

    bool operator==(const Outcome&) const = default;
};

constexpr uint32_t kSeed = 20270104;
constexpr int kFrames = 60 * 75;  // past the 60 s clock: the level ends and the results show

Outcome play(const Restaurant& r) {
    RecordingPrefs prefs;
    fktest::FixedTextService text;
    engine::NullAudioDevice audio;
    engine::World world{prefs, text, audio};
    for (const auto& [key, value] : r.save) prefs.setInt(key, value);
    prefs.written.clear();
    world.seed(kSeed);

    levels::LevelDesign d;
    d.restaurant = r.designName;
    d.level = 12;
    d.clockSeconds = 60;
    d.moneyGoal = 120;
    for (size_t i = 0; i < 10; ++i) {
        levels::CustomerDesign c;
        c.order = r.orders[i % r.orders.size()];
        c.patience = 25.0f + static_cast<float>(i % 3) * 5.0f;
        c.look = i % 2 ? "w3H" : "m5H";
        c.isMale = i % 2 == 0;
        d.customers.push_back(c);
    }
    world.loadSceneWith(r.firstLevelScene + d.level - 1, std::string(r.designName) + "12", [&](engine::World& w) { r.build(w, d); });

    // The hand: every quarter second it presses something, or carries something over to where
    // it might go and lets go there.
    std::mt19937 hand(kSeed);
    const auto step = [&] { world.frame(1.0f / 60.0f); };
    for (int f = 0; f < kFrames; ++f) {
        step();
        if (f % 15) continue;
        Spots spots;
        r.spots(world, spots);
        const auto any = [&](const std::vector<engine::Vec2>& v) {
            return v[std::uniform_int_distribution<size_t>(0, v.size() - 1)(hand)];
        };
        if (hand() % 3 == 0 || spots.carryFrom.empty() || spots.carryTo.empty()) {
            if (spots.presses.empty()) continue;
            world.pointerDown(any(spots.presses));
            step();
        } else {
            const engine::Vec2 from = any(spots.carryFrom), to = any(spots.carryTo);
            world.pointerDown(from);
            for (int k = 1; k <= 8; ++k) {
                world.pointerMove(from + (to - from) * (static_cast<float>(k) / 8.0f));
                step();
            }
            step();
        }
        world.pointerUp();
    }

    Outcome o;
    o.save = prefs.written;
    const core::LevelCounters c;
    o.counters = {*r.served, *r.lost, c.score, c.levelComplete, c.clockTimeOut, c.todayTotalIncome, c.todayTips,
                  c.todayIncome, c.SadCustomers, c.HappyCustomer, MoneyCollected::Money};
    world.forEachObject([&](engine::SceneObject& obj) {
        std::ostringstream s;
        s << obj.name << " " << obj.position().x << "," << obj.position().y << " " << obj.activeSelf();
        if (const auto* sprite = obj.getComponent<engine::SpriteRenderer>()) s << " " << sprite->sprite;
        o.scene.push_back(s.str());
    });
    return o;
}

class Determinism : public testing::TestWithParam<Restaurant> {};

TEST_P(Determinism, TheSameSeedAndGesturesFromTheSameSaveEndTheSame) {
    const Outcome first = play(GetParam());
    const Outcome second = play(GetParam());
    EXPECT_EQ(first.counters, second.counters);
    EXPECT_EQ(first.save, second.save);
    EXPECT_EQ(first.scene, second.scene);
    EXPECT_GT(*GetParam().served + *GetParam().lost, 0) << "the level saw customers come and go";
    EXPECT_FALSE(first.save.empty()) << "the level's end wrote to the save";
}

INSTANTIATE_TEST_SUITE_P(
    Restaurants, Determinism,
    testing::Values(Restaurant{"Hummus", "HummusRestLevel", scene::kFirstHummusLevel, {{1, -2, -3}, {0, 1, -3}, {1, 1, 0}},
                               {{"HummusRestLevelLastUnlocked", 20}, {"RegSlots", 3}, {"TeaCups", 3}, {"FalafelPlace", 3}},
                               scenes::buildHummusLevel, hummusSpots, &CusomerManager::servedCustomers, &CusomerManager::lostCustomers},
                    Restaurant{"Grill", "MashawiRestLevel", scene::kFirstGrillLevel, {{1, -2, -3}, {10, -2, -3}, {11, 10, -3}},
                               {{"MashawiRestLevelLastUnlocked", 20}, {"PlateLevel", 3}, {"MangalMLevel", 3}},
                               scenes::buildGrillLevel, grillSpots, &MashawiCustomerManager::servedCustomers,
                               &MashawiCustomerManager::lostCustomers}),
    [](const testing::TestParamInfo<Restaurant>& info) { return std::string(info.param.name); });

}  // namespace
