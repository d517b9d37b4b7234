// A tap that can't be done says why, in the player's language, on every screen that refuses
// one: the upgrade pages' buy and locked buttons, the level list, the grill's window on the map,
// a level's stations that open later.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "hummus/instantiateIng.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/LevelDesign.h"
#include "scenes/HummusMenu.h"
#include "scenes/WorldMap.h"
#include "tests/support/LevelDesigns.h"
#include "tests/support/SharedLevelState.h"
#include "tests/support/TestWorld.h"
#include "text/LiveWords.h"
#include "text/TapNotice.h"

namespace {

using engine::SceneObject;

// Tests fill prefs, build a screen, and tap objects by name. What comes back is read from the
// notice on the screen, so the whole way from tap to words is covered.
class RefusedTapTest : public fktest::WorldTest {
protected:
    SceneObject* obj(const std::string& name) { return world.findAny(name); }
    void tapOn(const std::string& name) {
        SceneObject* o = obj(name);
        // An ASSERT in a helper leaves just the helper: the tap is skipped and the failure
        // recorded, but the calling test goes on.
        ASSERT_NE(o, nullptr) << name;
        tap(o->position());
    }
    // The notice's words, or "" while none shows.
    std::string notice() {
        // The notice object may not exist yet or may be switched off; both read as no notice. The
        // words are in the Text of its first child, not on the object itself.
        SceneObject* o = obj(std::string(text::TapNotice::kObjectName));
        if (!o || !o->activeInHierarchy()) return "";
        return o->child(0)->getComponent<engine::Text>()->text();
    }
};

// One refused tap: the screen, what the store holds before it is built, the way to the button, and
// the English words expected.
struct Case {
    const char* what;
    void (*build)(engine::World&);
    // A std::function, because balances returns a lambda with captured values, which a plain
    // function pointer such as build can't hold.
    std::function<void(fktest::TestPrefs&)> store;
    std::vector<const char*> taps;  // in order, the last one refused
    const char* english;            // what the notice says
};

// These wrappers give the screens the one signature that Case::build takes.
void hummusMenu(engine::World& w) { scenes::buildHummusMenu(w); }
void grillMenu(engine::World& w) { scenes::buildGrillMenu(w); }
void worldMap(engine::World& w) { scenes::buildWorldMap(w); }

// The first level of a restaurant, one customer: its later stations stand closed.
levels::LevelDesign firstLevel(const char* restaurant) {
    // The one customer orders product 1 and has two empty places. Product 1 is offered from level
    // 1, so the order also holds when a test raises the level.
    return fktest::levelDesign(restaurant, 1, {fktest::customerDesign({1, -2, -3})});
}
void hummusLevel(engine::World& w) {
    // The reset comes before the build, so that it can't undo what the build sets up, and one
    // row's level state doesn't reach the next.
    fktest::resetSharedLevelState();
    scenes::buildHummusLevel(w, firstLevel("HummusRestLevel"));
}
void grillLevel(engine::World& w) {
    fktest::resetSharedLevelState();
    scenes::buildGrillLevel(w, firstLevel("MashawiRestLevel"));
}

// Returns a function that fills the store later, since each run empties prefs first. It captures
// the two names as pointers, so they must outlive the table; string literals do.
auto balances(int gold, int diamonds, const char* selected = "", const char* key = "", int level = 0) {
    return [=](fktest::TestPrefs& p) {
        p.setInt("TotalGameMoney", gold);
        p.setInt("TotalDiamonds", diamonds);
        p.setInt("MashawiRestUnlocked", 5);
        // A choice takes two entries: the menu's key holds the upgrade's name, and that name holds
        // the level. For example SelectedKUpgrade is "RegPrice" and RegPrice is 2. Without a name
        // neither is stored, which is the "nothing chosen" row.
        if (*selected) p.setString(key, selected);
        if (*selected) p.setInt(selected, level);
    };
}

// The expected amounts are what is missing, not the price: 499 of 500 gold leaves 1, and 100 of
// 800 leaves 700. A balance below 0 counts in full, so -1 diamonds against a price of 5 leaves 6.
// The level rows run on level 1, before any of the tapped stations opens.
const Case kCases[] = {
    {"a gold short", hummusMenu, balances(499, 0, "RegPrice", "SelectedKUpgrade"), {"ShowUpgrades", "KitButton"},
     "You need 1 more gold. Tap + for more"},
    {"short of both, diamonds below 0", hummusMenu, balances(100, -1, "RegPrice", "SelectedKUpgrade", 2),
     {"ShowUpgrades", "KitButton"}, "You need 700 more gold and 6 more diamonds. Tap + for more"},
    {"a diamond short", grillMenu, balances(5000, 4, "PlatePriceLevel", "SelectedMashawiUpgrade", 2),
     {"ShowUpgrades", "KitButton"}, "You need 1 more diamond. Tap + for more"},
    {"complete", hummusMenu, balances(9000, 90, "RegPrice", "SelectedKUpgrade", 3), {"ShowUpgrades", "KitButton"},
     "Fully upgraded"},
    {"nothing chosen", hummusMenu, balances(9000, 90), {"ShowUpgrades", "KitButton"}, "Choose an upgrade first"},
    {"a locked upgrade", hummusMenu, balances(0, 0), {"ShowUpgrades", "HamamSlots"}, "Opens at level 4"},
    {"a locked level", hummusMenu, balances(0, 0), {"Level5"}, "Win a star in level 4 to open it"},
    {"the grill out of reach", worldMap, balances(1000, 20), {"MashawiRest", "buyRestaurants"},
     "You need 29000 more gold. Tap + for more"},
    {"no video", worldMap, balances(0, 0), {"MashawiRest", "MashawiAds"}, "No video right now, try again later"},
    {"a closed bread pile", hummusLevel, balances(0, 0), {"AllBreadHamam"}, "Opens at level 4"},
    {"a closed bowl", hummusLevel, balances(0, 0), {"TahiniSalad"}, "Opens at level 11"},
    {"a closed side", hummusLevel, balances(0, 0), {"Mint"}, "Opens at level 20"},
    {"a closed grill dispenser", grillLevel, balances(0, 0), {"Sheesh"}, "Opens at level 18"},
    {"a closed vegetable", grillLevel, balances(0, 0), {"PeppersPlate"}, "Opens at level 4"},
};

TEST_F(RefusedTapTest, EachRefusedTapSaysWhyInThePlayersLanguage) {
    for (const char* language : {"English", "Arabic"}) {
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + " in " + language);
            // The store is filled before the screen is built, and emptied first so that no balance
            // or choice is carried over from the last row.
            prefs.deleteAll();
            prefs.setString("Language", language);
            prefs.setInt("WorldTut1", 1);  // the map tutorial seen
            c.store(prefs);
            scene(c.build);
            frames(1);
            for (const char* name : c.taps) {
                // Runs before each tap, the last included, so the taps that lead to the button
                // must themselves be silent.
                EXPECT_EQ(notice(), "") << "before " << name;
                tapOn(name);
            }
            auto* shown = obj(std::string(text::TapNotice::kObjectName));
            ASSERT_NE(shown, nullptr);
            const text::Reason& reason = shown->getComponent<text::TapNotice>()->reason;
            // The reason keeps its English words in both languages, so one column of the table
            // serves both runs. The words on the screen are then compared with what liveWords
            // makes of the reason for that language.
            EXPECT_EQ(reason.english, c.english);
            EXPECT_EQ(notice(), text::liveWords(language, reason.english, reason.arabic));
            // Waits a tenth of a second past the notice's time, so the check doesn't fall on the
            // very moment it goes.
            seconds(text::TapNotice::kSeconds + 0.1f);
            EXPECT_EQ(notice(), "") << "it goes";
        }
    }
}

TEST_F(RefusedTapTest, ABuyThatGoesThroughSaysNothing) {
    prefs.setString("Language", "English");
    // Exactly the price, one gold more than the first refused row: a balance equal to the price is
    // enough. The call returns a function, which is run on prefs at once.
    balances(500, 0, "RegPrice", "SelectedKUpgrade")(prefs);
    scene(hummusMenu);
    frames(1);
    tapOn("ShowUpgrades");
    tapOn("KitButton");
    EXPECT_EQ(prefs.getInt("RegPrice"), 1);
    EXPECT_EQ(notice(), "");
}

// Once open, the same station takes its tap as before and says nothing, on the level it opens
// (its badge says "new") as after.
TEST_F(RefusedTapTest, AnOpenStationTakesItsTapAndSaysNothing) {
    // The bread pile opens at level 4, so this covers the opening level and the one after it.
    for (int level : {4, 5}) {
        SCOPED_TRACE(level);
        prefs.deleteAll();
        prefs.setString("Language", "English");
        prefs.setInt("HummusRestLevelLastUnlocked", 5);
        levels::LevelDesign d = firstLevel("HummusRestLevel");
        d.level = level;
        fktest::resetSharedLevelState();
        world.loadSceneWith(level + 1, "HummusRestLevel" + std::to_string(level),
                            [d](engine::World& w) { scenes::buildHummusLevel(w, d); });
        frames(1);
        tapOn("AllBreadHamam");
        EXPECT_EQ(notice(), "");
        // Silence alone would also follow from a tap that missed; the count of 1 shows that the
        // station took it.
        EXPECT_EQ(obj("AllBreadHamam")->getComponent<instantiateIng>()->number, 1) << "it made a bread";
    }
}

}  // namespace

// The refusal's offer: the "+" beside each balance of both menus opens its shop, as on the map.
TEST_F(RefusedTapTest, TheMenusPlusBesideEachBalanceOpensItsShop) {
    for (void (*build)(engine::World&) : {hummusMenu, grillMenu}) {
        prefs.deleteAll();
        prefs.setString("Language", "English");
        scene(build);
        frames(1);
        tapOn("ShowUpgrades");
        tapOn("OpenCoinsShop");
        EXPECT_TRUE(obj("CoinsShopPanel")->activeInHierarchy());
        // The coins shop is closed before the other "+" is tapped, so its panel can't lie over
        // that button.
        tapOn("CoinsShopClose");
        EXPECT_FALSE(obj("CoinsShopPanel")->activeInHierarchy());
        tapOn("OpenDiamondsShop");
        EXPECT_TRUE(obj("DiamondsShopPanel")->activeInHierarchy());
    }
}
