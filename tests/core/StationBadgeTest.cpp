// Stations that open at a later level, in both restaurants: a quiet "level N" badge while
// closed, a short "new" on the level they open, nothing otherwise. How a closed station itself
// looks is each restaurant's own (a hummus pile's faint mats, a grill dispenser's silhouette).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SceneNumbers.h"
#include "core/StationBadge.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "grill/GrillOffers.h"
#include "hummus/KitchenUnlocks.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/grill/GrillFixture.h"
#include "tests/hummus/HummusLevelFixture.h"
#include "tests/support/LevelDesigns.h"
#include "tests/support/RestaurantNames.h"

namespace {

using core::StationBadge;
using Mode = StationBadge::Mode;

TEST(StationBadgeMode, ClosedUntilItsLevelNewOnItsLevelThenGone) {
    struct Case {
        int lastUnlocked, played, openFrom;
        Mode mode;
    };
    // The last unlocked level decides whether a station is open, not the level played: with 4
    // unlocked, replaying 3 hides the badge of a station that opens at 4, while with 3 unlocked,
    // replaying 2 shows it closed. New needs the played level to be the opening one, however far
    // the player has got: with 9 unlocked, level 4 gives New and level 5 gives Hidden. A station
    // that opens at 1 or 0 was never closed, so it is not announced as new.
    const Case cases[] = {
        {1, 1, 4, Mode::Closed}, {3, 2, 4, Mode::Closed}, {4, 4, 4, Mode::New},
        {9, 4, 4, Mode::New},    {9, 5, 4, Mode::Hidden}, {4, 3, 4, Mode::Hidden},
        {1, 1, 1, Mode::Hidden}, {0, 1, 0, Mode::Hidden},
    };
    // The rows have no names, so a failure prints the three inputs to tell which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(StationBadge::modeFor(c.lastUnlocked, c.played, c.openFrom), c.mode)
            << c.lastUnlocked << " " << c.played << " " << c.openFrom;
}

// A station's object name and the first level on which it is open; the badge is expected to show
// that level as its number.
struct Closed {
    const char* station;
    int from;
};

// The hummus level, its stations closed at level 1, and a level on which one opens.
class HummusBadges : public fktest::HummusLevelTest {
public:
    static constexpr const char* kName = "Hummus";

protected:
    // The levels come from the kitchen's own constants, so moving an opening level moves the
    // expected number with it.
    inline static const std::vector<Closed> kClosedAtFirst{{"AllBreadHamam", kitchen::kHamamBreadFrom},
                                                          {"HummusContainer", kitchen::kContainersFrom},
                                                          {"FoolBowl", kitchen::kFoolFrom},
                                                          {"Mint", kitchen::kSidesFrom}};
    inline static const std::vector<const char*> kOpenFromTheStart{"AllBread", "Hummus"};
    static constexpr Closed kOpening{"AllBreadHamam", kitchen::kHamamBreadFrom};
    static constexpr const char* kStillClosed = "RegularSalad";  // opens later than kOpening

    // The progress is stored before the level loads, so the stations find it from their first
    // frame. One frame then runs, so that per-frame work has been done once before a test looks.
    void play(int level, int lastUnlocked) {
        prefs.setInt("HummusRestLevelLastUnlocked", lastUnlocked);
        load(crowd(1), level);
        world.frame(1.0f / 60.0f);
    }
};

// The grill level, built from a one-customer design.
class GrillBadges : public fktest::WorldTest {
public:
    static constexpr const char* kName = "Grill";

protected:
    inline static const std::vector<Closed> kClosedAtFirst{{"Koftah", grill::kKoftahFrom},
                                                          {"PeppersPlate", grill::kKoftahFrom},
                                                          {"Sheesh", grill::kSheeshFrom},
                                                          {"TomatoPlate", grill::kSheeshFrom}};
    inline static const std::vector<const char*> kOpenFromTheStart{"Kebab", "OnionsPlate"};
    static constexpr Closed kOpening{"Koftah", grill::kKoftahFrom};
    // Must open later than kOpening: the test plays the level on which Koftah opens and expects
    // this one to be closed still.
    static constexpr const char* kStillClosed = "Sheesh";

    // This state is shared by the whole process and outlives a test's world, so it is cleared
    // before each test.
    void SetUp() override {
        fktest::resetSharedLevelState();
        fktest::resetGrillState();
    }
    void play(int level, int lastUnlocked) {
        prefs.setInt("MashawiRestLevelLastUnlocked", lastUnlocked);
        // The single customer orders product 1; -2 and -3 fill the slots that ask for nothing.
        const levels::LevelDesign d = fktest::levelDesign("MashawiRestLevel", level, {fktest::customerDesign({1, -2, -3})});
        // Scene numbers run on from the first grill level, so level 1 is kFirstGrillLevel itself
        // and level 4 is three above it. The builder holds its own copy of the design and does not
        // depend on this function's local.
        world.loadSceneWith(scene::kFirstGrillLevel + level - 1, "MashawiRestLevel" + std::to_string(level),
                            [d](engine::World& w) { scenes::buildGrillLevel(w, d); });
        world.frame(1.0f / 60.0f);
    }
};

// Derives from the restaurant's fixture, so one test body runs in both. A restaurant has to supply
// play, kClosedAtFirst, kOpenFromTheStart, kOpening and kStillClosed. Because the base is a
// template parameter, its members are reached through this-> and its member templates need the
// template keyword.
template <class Restaurant>
class StationBadges : public Restaurant {
protected:
    // A badge is an object of its own, named after its station: "Koftah" has "KoftahBadge".
    engine::SceneObject& badge(const std::string& station) { return this->obj(station + "Badge"); }
    const engine::SpriteRenderer& sprite(const std::string& name) {
        return this->template comp<engine::SpriteRenderer>(name);
    }
    void runFrames(int n) {
        for (int f = 0; f < n; ++f) this->world.frame(1.0f / 60.0f);
    }
};

using Restaurants = testing::Types<HummusBadges, GrillBadges>;
TYPED_TEST_SUITE(StationBadges, Restaurants, fktest::RestaurantNames);

TYPED_TEST(StationBadges, AFirstLevelShowsWhenTheClosedStationsOpen) {
    this->play(1, 0);
    for (const Closed& e : TypeParam::kClosedAtFirst) {
        SCOPED_TRACE(e.station);
        engine::SceneObject& b = this->badge(e.station);
        EXPECT_TRUE(b.activeInHierarchy());
        // This test stores no Language and gets the plain picture; with English stored, the next
        // test finds GUI/EnLevelBadge instead.
        EXPECT_EQ(b.template getComponent<engine::Image>()->sprite, "GUI/LevelBadge");
        EXPECT_EQ(b.child(0)->template getComponent<engine::Text>()->text(), std::to_string(e.from));
    }
    // An open station has a badge object too, only inactive, so the lookup must succeed here as
    // well.
    for (const char* open : TypeParam::kOpenFromTheStart)
        EXPECT_FALSE(this->badge(open).activeInHierarchy()) << open << " is open from the start: no badge";
}

TYPED_TEST(StationBadges, TheLevelAStationOpensSaysNewForAFewSeconds) {
    // Stored before the level is built, since the badge's picture depends on the language.
    this->prefs.setString("Language", "English");
    // Played, last unlocked and opening level are all the same here, which is the case that gives
    // Mode::New.
    this->play(TypeParam::kOpening.from, TypeParam::kOpening.from);
    engine::SceneObject& b = this->badge(TypeParam::kOpening.station);
    ASSERT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(b.template getComponent<engine::Image>()->sprite, "GUI/EnNewBadge");
    EXPECT_FALSE(b.child(0)->activeInHierarchy()) << "no number on \"new\"";
    engine::SceneObject& closed = this->badge(TypeParam::kStillClosed);
    EXPECT_EQ(closed.template getComponent<engine::Image>()->sprite, "GUI/EnLevelBadge") << "still closed";
    // Frames are a 60th of a second, so this is the full time of the "new" badge plus two frames,
    // which keeps rounding in the summed time from deciding the result.
    this->runFrames(60 * StationBadge::kNewSeconds + 2);
    EXPECT_FALSE(b.activeInHierarchy());
    // Only "new" runs out; a closed station keeps its badge for as long as the level is played.
    EXPECT_TRUE(closed.activeInHierarchy());
}

// A closed pile's places show neither their mats at full strength nor padlocks; the mats of an
// open pile, or of one that has just opened, are as they are.
using HummusClosedLooks = StationBadges<HummusBadges>;

TEST_F(HummusClosedLooks, AClosedPilesPlacesShowAFaintMatAndNoPadlock) {
    play(1, 0);
    const auto alpha = [&](const char* name) { return sprite(name).color.a; };
    // A bound, not an exact value, so the faintness can be tuned. The padlock must be fully
    // invisible, and the Pita mat is the comparison that shows the fading is limited to closed
    // piles.
    EXPECT_LT(alpha("Cont1PlaceMat"), 0.5f);
    EXPECT_EQ(alpha("Cont2Place"), 0.0f);
    EXPECT_EQ(alpha("Pita1PlaceMat"), 1.0f);
}

TEST_F(HummusClosedLooks, APileThatHasJustOpenedShowsItsMatsAtFullStrength) {
    play(kOpening.from, kOpening.from);
    // Waits until the "new" badge has gone, so the mat is checked in the look it keeps for the
    // rest of the level.
    runFrames(60 * StationBadge::kNewSeconds + 2);
    EXPECT_EQ(sprite("Hamam1PlaceMat").color.a, 1.0f);
}

// A closed dispenser waits as a quiet silhouette; a place that only an upgrade opens keeps its
// padlocked picture at full strength.
using GrillClosedLooks = StationBadges<GrillBadges>;

TEST_F(GrillClosedLooks, AClosedDispenserIsASilhouetteAndUpgradePlacesKeepTheirPadlocks) {
    play(1, 0);
    for (const Closed& e : kClosedAtFirst)
        EXPECT_NE(sprite(e.station).sprite.find("Locked"), std::string::npos) << e.station << ": its quiet picture";
    // Full strength matters here: the hummus kitchen hides the padlocks of a closed pile by
    // setting their alpha to 0, and these must not be treated that way.
    for (const char* place : {"M2", "V2", "Plate2Place"}) {
        SCOPED_TRACE(place);
        EXPECT_NE(sprite(place).sprite.find("Locked"), std::string::npos);
        EXPECT_EQ(sprite(place).color.a, 1.0f);
    }
}

// No waiting here: the open picture has to be in place after the first frame, while the "new"
// badge is still up.
TEST_F(GrillClosedLooks, ADispenserThatOpensShowsItsOwnPicture) {
    play(kOpening.from, kOpening.from);
    EXPECT_EQ(sprite(kOpening.station).sprite, "Mashawi/KoftahTray");
}

}  // namespace
