// Where the built-in levels' hint cards stand: at every step of every tutorial, the card and its
// arrow stay inside the screen and off everything the level needs — the HUD row and the dining
// room above it, and every station the kitchen offers at that level, with its places.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Collider.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/TutorialScenes.h"
#include "tests/support/TestWorld.h"
#include "tutorials/HumTut1.h"
#include "tutorials/HumTut2.h"
#include "tutorials/HumTut3.h"
#include "tutorials/HumTutLev12.h"
#include "tutorials/HumTutLev18.h"
#include "tutorials/HumTutLev8.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using scenes::HintBox;

struct Shown {
    const char* hint;
    tutorials::Spot at;
};

// What the kitchen offers from which level, by object name.
struct Needed {
    int from;
    std::vector<const char*> names;
};
const std::vector<Needed> kNeeded = {
    {1, {"AllBread", "Pita1Place", "Pita2Place", "Pita3Place", "Hummus", "FalafelFryer", "Falafel1Place",
         "Falafel2Place", "Falafel3Place", "TeaStove", "TeaPot1", "TeaPot2", "TeaPot3", "TeaPot1Place",
         "TeaPot2Place", "TeaPot3Place", "Trash"}},
    {4, {"AllBreadHamam", "Hamam1Place", "Hamam2Place", "Hamam3Place", "FoolBowl"}},
    {8, {"RegularSalad"}},
    {11, {"TahiniSalad"}},
    {12, {"HotSauce"}},
    {18, {"HummusContainer", "Cont1Place", "Cont2Place", "Cont3Place"}},
    {20, {"ChickPea", "Mint", "Sour"}},
};
constexpr const char* kHudRow[] = {"Coins", "CustomersBadge", "ExpCollected"};

// The area an object is drawn on or takes presses on.
HintBox drawnBox(const SceneObject& o) {
    Vec2 half{}, centre = o.position();
    if (const auto* s = o.getComponent<engine::SpriteRenderer>()) half = s->size * 0.5f, centre = centre + s->offset;
    if (const auto* i = o.getComponent<engine::Image>()) half = i->size * 0.5f;
    if (const auto* c = o.getComponent<engine::BoxCollider>())
        half = {std::max(half.x, c->size.x * 0.5f), std::max(half.y, c->size.y * 0.5f)};
    return {centre - half, centre + half};
}

class HintSpots : public fktest::WorldTest {
protected:
    // Builds hummus level `level` from its built-in design, the kitchen open up to that level.
    void load(int level) {
        prefs.setInt("HummusRestLevelLastUnlocked", level);
        levels::LevelDesign d;
        std::string error;
        ASSERT_TRUE(levels::loadLevelDesign(
            engine::assetFile(levels::builtInDesignFile("HummusRestLevel", level)), d, error))
            << error;
        scene([&](engine::World& w) { scenes::buildHummusLevel(w, d); });
    }

    void expectClear(int level, const std::vector<Shown>& shown) {
        float hudTop = -10.0f;
        std::vector<HintBox> hud;
        for (const char* name : kHudRow) {
            SceneObject* o = world.find(name);
            ASSERT_NE(o, nullptr) << name;
            std::vector<const SceneObject*> parts{o};  // with what it carries (a badge, a label)
            for (size_t i = 0; i < parts.size(); ++i)
                for (const SceneObject* c : parts[i]->children()) parts.push_back(c);
            for (const SceneObject* p : parts) {
                hud.push_back(drawnBox(*p));
                hudTop = std::max(hudTop, hud.back().hi.y);
            }
        }
        for (const Shown& s : shown) {
            SCOPED_TRACE(s.hint);
            ASSERT_TRUE(s.at.has_value());
            for (const HintBox& part : scenes::hintShows(s.hint, *s.at)) {
                EXPECT_LT(part.hi.y, hudTop) << "over the dining room";
                for (const HintBox& h : hud) EXPECT_EQ(part.overlap(h), 0.0f) << "over the HUD";
                EXPECT_GE(part.lo.y, -10.0f);
                EXPECT_LE(std::max(std::abs(part.lo.x), std::abs(part.hi.x)), 17.8f);
                for (const Needed& n : kNeeded) {
                    if (n.from > level) continue;
                    for (const char* name : n.names) {
                        SceneObject* o = world.find(name);
                        ASSERT_NE(o, nullptr) << name;
                        EXPECT_EQ(part.overlap(drawnBox(*o)), 0.0f) << "over " << name;
                    }
                }
            }
        }
    }

public:
    template <class T>
    T& tutorial() {
        SceneObject* o = world.findAny(T::kTypeName);
        EXPECT_NE(o, nullptr);
        return *o->getComponent<T>();
    }
    tutorials::Spot start(std::string_view name) { return world.findAny(name)->position(); }
};

TEST_F(HintSpots, EveryHintOfEveryTutorialLeavesWhatTheLevelNeedsUncovered) {
    struct Case {
        int level;
        std::function<std::vector<Shown>(HintSpots&)> shown;
    };
    const Case cases[] = {
        {1, [](HintSpots& t) {
             auto& h = t.tutorial<HumTut1>();
             return std::vector<Shown>{{"hummusTut11", t.start("HumTut1")}, {"hummusTut12", h.BreadSpot},
                                       {"hummusTut13", h.FryerSpot},          {"hummusTut14", h.HummusSpot},
                                       {"hummusTut16", h.ServeSpot},          {"hummusTut17", h.ServeSpot}};
         }},
        {4, [](HintSpots& t) {
             auto& h = t.tutorial<HumTut2>();
             return std::vector<Shown>{{"hummusTut21", t.start("HumTut2")}, {"hummusTut23", h.ServeSpot},
                                       {"hummusTut17", h.ServeSpot}};
         }},
        {5, [](HintSpots& t) {
             auto& h = t.tutorial<HumTut3>();
             return std::vector<Shown>{{"hummusTut11", t.start("HumTut3")}, {"hummusTut3", h.BreadSpot},
                                       {"hummusTut3", h.FoolSpot},            {"hummusTut16", h.ServeSpot},
                                       {"hummusTut17", h.ServeSpot}};
         }},
        {8, [](HintSpots& t) {
             auto& h = t.tutorial<HumTutLev8>();
             return std::vector<Shown>{{"hummusTut11", t.start("HumTutLev8")}, {"TutHumSalad1", h.SandwichSpot},
                                       {"TutHumSalad2", h.SaladSpot},           {"TutHumSalad2", h.AsideSpot},
                                       {"hummusTut16", h.ServeSpot}};
         }},
        {12, [](HintSpots& t) {
             auto& h = t.tutorial<HumTutLev12>();
             return std::vector<Shown>{{"hummusTut11", t.start("HumTutLev12")}, {"TutHumHot1", h.SandwichSpot},
                                       {"TutHumHot2", h.SauceSpot},              {"TutHumHot2", h.AsideSpot},
                                       {"hummusTut16", h.ServeSpot}};
         }},
        {18, [](HintSpots& t) {
             auto& h = t.tutorial<HumTutLev18>();
             return std::vector<Shown>{{"TutHumCon1", t.start("HumTutLev18")}, {"TutHumCon2", h.ContainerSpot},
                                       {"TutHumCon3", h.ServeSpot}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        load(c.level);
        expectClear(c.level, c.shown(*this));
    }
}

// Played again later, a level finds more of the kitchen open; its hints keep clear of that too.
TEST_F(HintSpots, AReplayedLevelKeepsClearOfTheStationsOpenedSince) {
    load(1);
    const Vec2 first = *tutorial<HumTut1>().ServeSpot;
    prefs.setInt("HummusRestLevelLastUnlocked", 12);
    levels::LevelDesign d;
    std::string error;
    ASSERT_TRUE(levels::loadLevelDesign(engine::assetFile(levels::builtInDesignFile("HummusRestLevel", 1)), d, error));
    scene([&](engine::World& w) { scenes::buildHummusLevel(w, d); });
    auto& h = tutorial<HumTut1>();
    EXPECT_NE(h.ServeSpot->x, first.x);
    expectClear(12, {{"hummusTut16", h.ServeSpot}, {"hummusTut14", h.HummusSpot}, {"hummusTut12", h.BreadSpot}});
}

// With nothing to keep clear of, a spot is the ideal one kept inside the screen; where every
// spot covers something, the one that covers least.
TEST(ClearSpot, IsTheIdealOneInsideTheScreenOrTheLeastCovering) {
    const Vec2 inside = scenes::clearSpot("Tut02", {1, 1}, {});
    EXPECT_FLOAT_EQ(inside.x, 1);
    EXPECT_FLOAT_EQ(inside.y, 1);
    const Vec2 edge = scenes::clearSpot("Tut02", {40, -40}, {});
    const HintBox card = scenes::hintCard(edge);
    EXPECT_NEAR(card.hi.x, 17.8f, 1e-4f);
    EXPECT_NEAR(card.lo.y, -10.0f, 1e-4f);
    // All the screen but a band at the top is taken: the card stands in the band, as near to
    // the ideal spot as it can, just clear; with no band left, it covers as little as it can.
    const std::vector<HintBox> taken{{{-17.8f, -10}, {17.8f, 5}}};
    const Vec2 squeezed = scenes::clearSpot("Tut02", {3, 0}, taken);
    EXPECT_FLOAT_EQ(squeezed.x, 3);
    EXPECT_EQ(scenes::hintCard(squeezed).overlap(taken[0]), 0.0f);
    EXPECT_NEAR(scenes::hintCard(squeezed).lo.y, 5.1f, 1e-4f);
    const std::vector<HintBox> full{{{-17.8f, -10}, {17.8f, 8}}};
    const Vec2 least = scenes::clearSpot("Tut02", {3, 0}, full);
    EXPECT_NEAR(scenes::hintCard(least).hi.y, 10.0f, 1e-4f);
}

}  // namespace
