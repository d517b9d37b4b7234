// Stations that open at a later level: a quiet badge saying from which level while closed, a
// short "new" on the level they open, nothing otherwise; a closed pile's places show neither
// their mats at full strength nor padlocks.
#include <gtest/gtest.h>

#include "core/StationBadge.h"
#include "engine/Ui.h"
#include "hummus/KitchenUnlocks.h"
#include "tests/hummus/HummusLevelFixture.h"

namespace {

using core::StationBadge;
using Mode = StationBadge::Mode;

TEST(StationBadgeMode, ClosedUntilItsLevelNewOnItsLevelThenGone) {
    struct Case {
        int lastUnlocked, played, openFrom;
        Mode mode;
    };
    const Case cases[] = {
        {1, 1, 4, Mode::Closed}, {3, 2, 4, Mode::Closed}, {4, 4, 4, Mode::New},
        {9, 4, 4, Mode::New},    {9, 5, 4, Mode::Hidden}, {4, 3, 4, Mode::Hidden},
        {1, 1, 1, Mode::Hidden}, {0, 1, 0, Mode::Hidden},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StationBadge::modeFor(c.lastUnlocked, c.played, c.openFrom), c.mode)
            << c.lastUnlocked << " " << c.played << " " << c.openFrom;
}

class StationBadgeLevel : public fktest::HummusLevelTest {
protected:
    void play(int level, int lastUnlocked) {
        prefs.setInt("HummusRestLevelLastUnlocked", lastUnlocked);
        load(crowd(1), level);
        world.frame(1.0f / 60.0f);
    }
    engine::SceneObject* badge(const std::string& station) { return world.findAny(station + "Badge"); }
    float alpha(const std::string& name) {
        return object(name).getComponent<engine::SpriteRenderer>()->color.a;
    }
};

TEST_F(StationBadgeLevel, AFirstLevelShowsWhenTheClosedStationsOpen) {
    play(1, 0);
    struct Expect {
        const char* station;
        int from;
    };
    for (const Expect e : {Expect{"AllBreadHamam", kitchen::kHamamBreadFrom},
                           Expect{"HummusContainer", kitchen::kContainersFrom},
                           Expect{"FoolBowl", kitchen::kFoolFrom}, Expect{"Mint", kitchen::kSidesFrom}}) {
        SCOPED_TRACE(e.station);
        engine::SceneObject* b = badge(e.station);
        ASSERT_NE(b, nullptr);
        EXPECT_TRUE(b->activeInHierarchy());
        EXPECT_EQ(b->getComponent<engine::Image>()->sprite, "GUI/LevelBadge");
        EXPECT_EQ(b->child(0)->getComponent<engine::Text>()->text(), std::to_string(e.from));
    }
    // What is open from the start carries no badge.
    EXPECT_FALSE(badge("AllBread")->activeInHierarchy());
    EXPECT_FALSE(badge("Hummus")->activeInHierarchy());
    // The closed container pile's first place: a faint mat, no padlock; the open pita's mat as it is.
    EXPECT_LT(alpha("Cont1PlaceMat"), 0.5f);
    EXPECT_EQ(alpha("Cont2Place"), 0.0f);
    EXPECT_EQ(alpha("Pita1PlaceMat"), 1.0f);
}

TEST_F(StationBadgeLevel, TheLevelAStationOpensSaysNewForAFewSeconds) {
    prefs.setString("Language", "English");
    play(kitchen::kHamamBreadFrom, kitchen::kHamamBreadFrom);
    engine::SceneObject* b = badge("AllBreadHamam");
    ASSERT_TRUE(b->activeInHierarchy());
    EXPECT_EQ(b->getComponent<engine::Image>()->sprite, "GUI/EnNewBadge");
    EXPECT_FALSE(b->child(0)->activeInHierarchy());
    EXPECT_FALSE(badge("RegularSalad")->getComponent<engine::Image>()->sprite.empty());
    for (int f = 0; f < 60 * StationBadge::kNewSeconds + 2; ++f) world.frame(1.0f / 60.0f);
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_EQ(alpha("Hamam1PlaceMat"), 1.0f);
}

}  // namespace
