// A bought price step shows on its kitchen station: a mark with a star for each step, in both
// restaurants' real levels; a new step pops in with sparkles once, the first time a level shows
// it; a closed station keeps its mark (and its moment) for the level where it opens.
#include <gtest/gtest.h>

#include <string>

#include "core/StationStepMark.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/grill/GrillFixture.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"

namespace {

// Opens small made-up levels through the real level builders and reads the step marks they put on
// the stations. A test saves its upgrade steps first, then opens a level, since the marks are
// judged after the first frame of that level. Saved values last from one opening to the next
// within a test, which is how a step already seen is told from a new one.
struct Restaurant {
    const char* prefix;
    void (*build)(engine::World&, const levels::LevelDesign&);
};
const Restaurant kHummus{"HummusRestLevel", scenes::buildHummusLevel};
const Restaurant kGrill{"MashawiRestLevel", scenes::buildGrillLevel};

class StationStepMarkTest : public fktest::WorldTest {
protected:
    void open(const Restaurant& r, int level = 25) {
        fktest::resetSharedLevelState();
        fktest::resetGrillState();
        // Only ever raises the saved level: with 26 saved, opening 12 leaves 26, while opening 20
        // after 12 saves 20.
        prefs.setInt(std::string(r.prefix) + "LastUnlocked", std::max(level, prefs.getInt(std::string(r.prefix) + "LastUnlocked")));
        levels::LevelDesign d;
        d.restaurant = r.prefix;
        d.level = level;
        // Far longer than the few seconds a test plays, so the clock does not end the level
        // midway.
        d.clockSeconds = 600.0f;
        d.moneyGoal = 100.0f;
        levels::CustomerDesign c;
        c.order = {1, -2, -3};
        c.look = "m1H";
        d.customers.push_back(c);
        // The design is captured by value because it is a local of this method; the restaurant can
        // be a reference, as both are constants that outlive the world.
        world.loadSceneWith(level + 1, r.prefix + std::to_string(level),
                            [d, &r](engine::World& w) { r.build(w, d); });
        frames(1);
    }
    engine::SceneObject* mark(const std::string& station) { return world.findAny(station + "StepMark"); }
    // The mark's picture, or "" while it does not show.
    std::string shown(const std::string& station) {
        // A missing mark also comes back as "", the same as a hidden one, so this check is what
        // tells them apart when no mark is expected.
        engine::SceneObject* o = mark(station);
        EXPECT_NE(o, nullptr) << station;
        return o && o->activeInHierarchy() ? o->getComponent<engine::SpriteRenderer>()->sprite : "";
    }
};

TEST_F(StationStepMarkTest, EachStationsMarkFollowsItsUpgradesStepInBothRestaurants) {
    const struct {
        const Restaurant* restaurant;
        const char* station;
        const char* upgrade;
    } stations[] = {
        {&kHummus, "AllBread", "RegPrice"},          {&kHummus, "AllBreadHamam", "HamamPrice"},
        {&kHummus, "HummusContainer", "ContPrice"},  {&kHummus, "Hummus", "HummusPrice"},
        {&kHummus, "FoolBowl", "FoolPrice"},         {&kHummus, "RegularSalad", "SaladRegPrice"},
        {&kHummus, "TahiniSalad", "SaladTahPrice"},  {&kHummus, "HotSauce", "HotSauce"},
        {&kHummus, "ChickPea", "ChickPeaPrice"},     {&kHummus, "Mint", "MintPrice"},
        {&kHummus, "Sour", "SourPrice"},             {&kHummus, "FalafelFryer", "FalafelPrice"},
        {&kHummus, "TeaStove", "TeaPrice"},          {&kGrill, "Kebab", "KababPriceLevel"},
        {&kGrill, "Koftah", "KoftahPriceLevel"},     {&kGrill, "Sheesh", "SheeshPriceLevel"},
        {&kGrill, "OnionsPlate", "OnionsPriceLevel"}, {&kGrill, "PeppersPlate", "PeppersPriceLevel"},
        {&kGrill, "TomatoPlate", "TomatoPriceLevel"}, {&kGrill, "Plates", "PlatePriceLevel"},
        {&kGrill, "Pepsi", "ColaPriceLevel"},
    };
    // Steps outside 0 to 3 are covered too: 7 shows the three-star picture and -2 shows nothing,
    // like 0.
    const struct {
        int level;
        const char* picture;
    } steps[] = {{0, ""}, {1, "GUI/StepMark1"}, {2, "GUI/StepMark2"}, {3, "GUI/StepMark3"}, {7, "GUI/StepMark3"},
                 {-2, ""}};
    for (const auto& s : steps) {
        SCOPED_TRACE("step " + std::to_string(s.level));
        for (const Restaurant* r : {&kHummus, &kGrill}) {
            // Also clears the seen steps saved by the round before, so both restaurants start
            // afresh at every step.
            prefs.deleteAll();
            for (const auto& st : stations)
                if (st.restaurant == r) prefs.setInt(st.upgrade, s.level);
            open(*r);
            for (const auto& st : stations)
                if (st.restaurant == r) EXPECT_EQ(shown(st.station), s.picture) << st.station;
        }
    }
    // One upgrade moves only its own station's mark.
    prefs.deleteAll();
    // A step on one station alone; the round above sets them all alike and would not notice a mark
    // reading another station's upgrade.
    prefs.setInt("FoolPrice", 2);
    open(kHummus);
    EXPECT_EQ(shown("FoolBowl"), "GUI/StepMark2");
    EXPECT_EQ(shown("Hummus"), "");
    EXPECT_EQ(shown("AllBread"), "");
}

TEST_F(StationStepMarkTest, ANewStepPopsInWithSparklesOnce) {
    prefs.setInt("RegPrice", 2);
    // The saved step 2 is above the seen step 1, which makes it new.
    prefs.setInt("RegPriceSeen", 1);
    open(kHummus);
    auto* sparkles = world.findAny("AllBreadStepSparkles")->getComponent<engine::ParticleSystem>();
    EXPECT_TRUE(mark("AllBread")->getComponent<core::StationStepMark>()->isNew);
    // The mark is already active, so shown would name its picture; a scale of 0 is what keeps it
    // out of sight.
    EXPECT_EQ(mark("AllBread")->localScale().x, 0.0f) << "not yet: a second after the level opens";
    // Saved on opening, before the pop has played, so leaving the level early does not bring the
    // moment back.
    EXPECT_EQ(prefs.getInt("RegPriceSeen"), 2) << "saved as seen at once";
    EXPECT_TRUE(sparkles->particles().empty());
    // Just past the one-second delay, while the sparkles are still alive.
    seconds(1.1f);
    EXPECT_FALSE(sparkles->particles().empty()) << "the sparkles with the pop";
    // By now 2.1 seconds have been played: the pop is over, the mark is at full size and no longer
    // counts as new.
    seconds(1.0f);
    EXPECT_EQ(mark("AllBread")->localScale().x, 1.0f);
    EXPECT_FALSE(mark("AllBread")->getComponent<core::StationStepMark>()->isNew);

    // The next level shows the same step plainly.
    open(kHummus, 26);
    // Seen and bought are both 2 now, so the mark stands at full size from the first frame.
    EXPECT_FALSE(mark("AllBread")->getComponent<core::StationStepMark>()->isNew);
    EXPECT_EQ(mark("AllBread")->localScale().x, 1.0f);
    // Looks after every frame, since a burst could come and go between two distant looks. The
    // sparkles are found afresh because the earlier pointer belongs to the level before.
    for (int f = 0; f < 90; ++f) {
        frames(1);
        EXPECT_TRUE(world.findAny("AllBreadStepSparkles")->getComponent<engine::ParticleSystem>()->particles().empty());
    }
}

TEST_F(StationStepMarkTest, AClosedStationKeepsItsNewStepForTheLevelItOpens) {
    prefs.setInt("MintPrice", 1);  // sold before the sides are served
    open(kHummus, 12);
    EXPECT_EQ(shown("Mint"), "") << "the closed station shows its level, not a mark";
    // Had the closed station saved the step as seen, the pop would be lost before anybody could
    // watch it.
    EXPECT_EQ(prefs.getInt("MintPriceSeen"), 0);
    // The saved values are kept on purpose: bought 1 against seen 0 still makes the step new at
    // level 20, where the station is open.
    open(kHummus, 20);
    EXPECT_EQ(shown("Mint"), "GUI/StepMark1");
    EXPECT_TRUE(mark("Mint")->getComponent<core::StationStepMark>()->isNew);
}

}  // namespace
