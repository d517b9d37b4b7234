// A built grill level: the dispensers that open at a later level wait as quiet silhouettes with
// a "level N" badge instead of padlocks, say "new" on the level they open, and the places
// locked behind an upgrade keep their padlocks.
#include <gtest/gtest.h>

#include <string>

#include "core/SceneNumbers.h"
#include "core/StationBadge.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "grill/GrillOffers.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/LevelDesign.h"
#include "tests/grill/GrillFixture.h"

namespace {

using core::StationBadge;

class GrillStationBadgeLevel : public fktest::WorldTest {
protected:
    // The level's counters and flags are static and outlive a test's world, so both the shared
    // ones and the grill's own are reset before each test.
    void SetUp() override {
        fktest::resetSharedLevelState();
        fktest::resetGrillState();
    }
    // Builds a real grill level with one customer. The clock of 600 seconds keeps time from
    // running out while a test watches the badges.
    void play(int level, int lastUnlocked) {
        prefs.setInt("MashawiRestLevelLastUnlocked", lastUnlocked);
        levels::LevelDesign d;
        d.restaurant = "MashawiRestLevel";
        d.level = level;
        d.clockSeconds = 600.0f;
        d.moneyGoal = 100.0f;
        levels::CustomerDesign c;
        c.order = {1, -2, -3};
        c.look = "m1H";
        d.customers.push_back(c);
        // Scene numbers run on from the first grill level, so level 1 is kFirstGrillLevel itself.
        // The design is captured by value, so the builder does not depend on this function's local
        // variable.
        world.loadSceneWith(scene::kFirstGrillLevel + level - 1, "MashawiRestLevel" + std::to_string(level),
                            [d](engine::World& w) { scenes::buildGrillLevel(w, d); });
        world.frame(1.0f / 60.0f);
    }
    engine::SceneObject& object(const std::string& name) {
        // This finds inactive objects too, which the tests need: a hidden badge must still be
        // found to check that it is hidden.
        engine::SceneObject* o = world.findAny(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    engine::SceneObject& badge(const std::string& station) { return object(station + "Badge"); }
    const engine::SpriteRenderer& sprite(const std::string& name) {
        return *object(name).getComponent<engine::SpriteRenderer>();
    }
};

TEST_F(GrillStationBadgeLevel, AFirstLevelShowsWhenTheClosedDispensersOpenAndKeepsUpgradePadlocks) {
    play(1, 0);
    struct Expect {
        const char* dispenser;
        int from;
    };
    // Dispensers open in pairs, a meat with its vegetable: koftah with peppers, sheesh with
    // tomatoes. Both badges of a pair show the same level number.
    for (const Expect e : {Expect{"Koftah", grill::kKoftahFrom}, Expect{"PeppersPlate", grill::kKoftahFrom},
                           Expect{"Sheesh", grill::kSheeshFrom}, Expect{"TomatoPlate", grill::kSheeshFrom}}) {
        SCOPED_TRACE(e.dispenser);
        engine::SceneObject& b = badge(e.dispenser);
        EXPECT_TRUE(b.activeInHierarchy());
        EXPECT_EQ(b.getComponent<engine::Image>()->sprite, "GUI/LevelBadge");
        EXPECT_EQ(b.child(0)->getComponent<engine::Text>()->text(), std::to_string(e.from));
        EXPECT_NE(sprite(e.dispenser).sprite.find("Locked"), std::string::npos) << "its quiet picture";
    }
    // Dispensers open from the first level have a badge object as well, but it stays hidden.
    for (const char* open : {"Kebab", "OnionsPlate"}) EXPECT_FALSE(badge(open).activeInHierarchy()) << open;
    // A place that only an upgrade opens keeps its padlocked picture at full strength.
    for (const char* place : {"M2", "V2", "Plate2Place"}) {
        SCOPED_TRACE(place);
        EXPECT_NE(sprite(place).sprite.find("Locked"), std::string::npos);
        EXPECT_EQ(sprite(place).color.a, 1.0f);
    }
}

TEST_F(GrillStationBadgeLevel, TheLevelADispenserOpensSaysNewForAFewSeconds) {
    // The language chooses the badge picture: with English stored the names start with "En", while
    // the test above, which stores none, gets the plain "GUI/LevelBadge".
    prefs.setString("Language", "English");
    // The level played is also the last one unlocked, and it is the one where koftah opens.
    play(grill::kKoftahFrom, grill::kKoftahFrom);
    engine::SceneObject& b = badge("Koftah");
    ASSERT_TRUE(b.activeInHierarchy());
    EXPECT_EQ(b.getComponent<engine::Image>()->sprite, "GUI/EnNewBadge");
    // The "new" picture needs no level number, so the badge's text child is hidden.
    EXPECT_FALSE(b.child(0)->activeInHierarchy());
    EXPECT_EQ(sprite("Koftah").sprite, "Mashawi/KoftahTray");
    EXPECT_EQ(badge("Sheesh").getComponent<engine::Image>()->sprite, "GUI/EnLevelBadge") << "still closed";
    // Sixty frames for each second the badge stays, plus two to get past the limit. Only the "new"
    // badge goes away then; the one on the closed sheesh dispenser has no time limit here and must
    // still show.
    for (int f = 0; f < 60 * StationBadge::kNewSeconds + 2; ++f) world.frame(1.0f / 60.0f);
    EXPECT_FALSE(b.activeInHierarchy());
    EXPECT_TRUE(badge("Sheesh").activeInHierarchy());
}

}  // namespace
