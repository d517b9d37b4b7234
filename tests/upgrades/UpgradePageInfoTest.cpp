// What both upgrade pages tell the player: the buy button's price and its dimmed look, the
// balances counting to a new value, the badge of a locked hummus upgrade.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/GrillMenu.h"
#include "scenes/HummusMenu.h"
#include "tests/upgrades/UpgradePageFixture.h"
#include "upgrades/UpgradeBalance.h"
#include "upgrades/UpgradeBuyInfo.h"
#include "upgrades/UpgradeSideStars.h"

namespace {

using engine::SceneObject;

class UpgradePageInfoTest : public fktest::UpgradePageTest {
protected:
    std::string text(SceneObject& o) { return o.getComponent<engine::Text>()->text(); }
};

TEST_F(UpgradePageInfoTest, TheBuyButtonShowsTheNextStepsPriceAndLooksDisabledWhenAClickBuysNothing) {
    struct Case {
        const char* selected;
        int level;
        int gold, diamonds;
        bool priced;      // a step is for sale
        const char* goldPrice;
        bool diamondsShown;
        bool canBuy;
    } cases[] = {
        {"", 0, 5000, 50, false, "", false, false},                     // nothing selected
        {"MangalMLevel", 0, 300, 0, true, "300", false, true},          // exactly enough
        {"MangalMLevel", 0, 299, 0, true, "300", false, false},         // a gold short
        {"MangalMLevel", 0, 300, -1, true, "300", false, false},        // diamonds below 0
        {"PlatePriceLevel", 1, 700, 0, true, "700", false, true},       // gold only
        {"PlatePriceLevel", 2, 800, 4, true, "800", true, false},       // a diamond short
        {"PlatePriceLevel", 2, 800, 5, true, "800", true, true},
        {"MashawiPlants", 2, 2500, 16, true, "2500", true, true},
        {"MashawiTables", 3, 5000, 50, false, "", false, false},        // complete
        {"RegPrice", 0, 5000, 50, false, "", false, false},             // a hummus name
    };
    open(scenes::buildGrillMenu);
    SceneObject& buy = obj("KitButton");
    auto* info = buy.getComponent<UpgradeBuyInfo>();
    SceneObject& price = *buy.child(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " at " + std::to_string(c.level));
        prefs.setString("SelectedMashawiUpgrade", c.selected);
        if (*c.selected) prefs.setInt(c.selected, c.level);
        prefs.setInt("TotalGameMoney", c.gold);
        prefs.setInt("TotalDiamonds", c.diamonds);
        frames(1);
        EXPECT_EQ(price.activeSelf(), c.priced);
        if (c.priced) {
            EXPECT_EQ(text(*price.child(1)), c.goldPrice);
            EXPECT_EQ(price.child(2)->activeSelf(), c.diamondsShown);
        }
        EXPECT_EQ(info->canBuy, c.canBuy);
        const engine::Color look = buy.getComponent<engine::Image>()->color;
        EXPECT_EQ(look == engine::Color::white(), c.canBuy);
        // What the button says is what a click does.
        const int before = prefs.getInt("TotalGameMoney");
        ASSERT_TRUE(world.click(buy));
        EXPECT_EQ(prefs.getInt("TotalGameMoney") != before, c.canBuy);
    }
}

TEST_F(UpgradePageInfoTest, TheHummusPageTellsTheSameFromItsOwnTable) {
    prefs.setInt("TotalGameMoney", 1000);
    open(scenes::buildHummusMenu);
    SceneObject& buy = obj("KitButton");
    ASSERT_TRUE(world.click(obj("TeaPrice")));  // 1300 gold and 5 diamonds
    frames(1);
    EXPECT_EQ(text(*buy.child(0)->child(1)), "1300");
    EXPECT_EQ(text(*buy.child(0)->child(2)->child(1)), "5");
    EXPECT_FALSE(buy.getComponent<UpgradeBuyInfo>()->canBuy);
    prefs.setInt("RegSlots", 0);  // the bread's places are not sold from level 0
    ASSERT_TRUE(world.click(obj("RegSlots")));
    frames(1);
    EXPECT_FALSE(buy.child(0)->activeSelf());
    // A locked hummus upgrade says its level in the chosen language, here Arabic, shaped.
    SceneObject& badge = *obj("SaladTahPrice").child(4);
    EXPECT_EQ(badge.name, "OpensAt");
    EXPECT_TRUE(badge.activeSelf());
    EXPECT_NE(text(*badge.child(0)).find("11"), std::string::npos);
    prefs.setInt("HummusRestLevelLastUnlocked", 11);
    frames(1);
    EXPECT_FALSE(badge.activeSelf());
}

TEST(UpgradeBalanceCount, CountsToTheNewValueWithoutOverflow) {
    struct Case {
        int from, to;
        float progress;
        int shown;
    } cases[] = {
        {800, 500, 0.0f, 800}, {800, 500, 1.0f, 500}, {800, 500, 0.5f, 575}, {800, 500, 2.0f, 500},
        {0, 100, 0.5f, 75},    {100, 100, 0.3f, 100}, {0, 7, -1.0f, 0},
        {INT_MIN, INT_MAX, 1.0f, INT_MAX}, {INT_MAX, INT_MIN, 1.0f, INT_MIN}, {INT_MAX, INT_MIN, 0.0f, INT_MAX},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpgradeBalance::countedValue(c.from, c.to, c.progress), c.shown)
            << c.from << " to " << c.to << " at " << c.progress;
}

}  // namespace

namespace {

// The stars under the side picture are the selected button's own: the place upgrades too, whose
// picture serves two levels (levels 0 and 1 both show "1to2"). A choice of the other restaurant
// or none hides them and invites a choice; a selection that moves to a lower level empties the
// stars above it.
TEST_F(UpgradePageInfoTest, TheSidePictureShowsAsManyStarsAsTheSelectedButton) {
    struct Case {
        void (*build)(engine::World&);
        const char* selectionKey;
        const char* upgrade;
        int level;
        int stars;  // -1: hidden
    };
    const Case cases[] = {
        {scenes::buildHummusMenu, "SelectedKUpgrade", "RegSlots", 1, 1},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "RegSlots", 2, 2},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "RegSlots", 3, 3},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "HamamSlots", 1, 1},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "HamamSlots", 2, 2},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "ContPortions", 1, 1},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "ContPortions", 2, 2},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "RegPrice", 0, 0},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "HummusTV", 2, 2},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "MangalMLevel", 2, -1},
        {scenes::buildHummusMenu, "SelectedKUpgrade", "", 0, -1},
        {scenes::buildGrillMenu, "SelectedMashawiUpgrade", "PlateLevel", 1, 1},
        {scenes::buildGrillMenu, "SelectedMashawiUpgrade", "MashawiChairs", 3, 3},
        {scenes::buildGrillMenu, "SelectedMashawiUpgrade", "RegSlots", 2, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade) + " at " + std::to_string(c.level));
        prefs.deleteAll();
        prefs.setInt("HummusRestLevelLastUnlocked", 40);
        prefs.setInt("MashawiRestLevelLastUnlocked", 40);
        prefs.setString(c.selectionKey, c.upgrade);
        if (*c.upgrade) prefs.setInt(c.upgrade, c.level);
        open(c.build);
        // The side picture shows with the selected upgrade's own tab.
        if (SceneObject* b = world.findAny(c.upgrade); b && !b->activeInHierarchy()) {
            ASSERT_TRUE(world.click(obj("RestTab")));
            frames(1);
        }
        int filled = 0;
        for (int k = 1; k <= 3; ++k) {
            SceneObject& star = obj("SideStar" + std::to_string(k));
            EXPECT_EQ(star.activeInHierarchy(), c.stars >= 0) << k;
            filled += sprite("SideStar" + std::to_string(k)) == "GUI/StarFull";
        }
        EXPECT_EQ(obj("PickUpgradeHint").activeSelf(), c.stars < 0) << "the hint in the empty frame";
        if (c.stars < 0) continue;
        EXPECT_EQ(filled, c.stars);
        int buttonStars = 0;
        for (int k = 0; k < 3; ++k) buttonStars += sprite(c.upgrade, k) == "GUI/StarFull";
        EXPECT_EQ(buttonStars, c.stars) << "the button's own stars";
    }
    // From a full upgrade to one bought once: the two stars above empty again.
    prefs.setInt("HummusLights", 3);
    prefs.setInt("HummusPlants", 1);
    prefs.setString("SelectedKUpgrade", "HummusLights");
    open(scenes::buildHummusMenu);
    ASSERT_TRUE(world.click(obj("RestTab")));
    ASSERT_TRUE(world.click(obj("HummusPlants")));
    frames(1);
    EXPECT_EQ(prefs.getString("SelectedKUpgrade"), "HummusPlants");
    EXPECT_EQ(obj("FKUpgradesLeftMenu").getComponent<UpgradeSideStars>()->filled, 1);
    EXPECT_EQ(sprite("SideStar1"), "GUI/StarFull");
    EXPECT_EQ(sprite("SideStar2"), "GUI/StarEmpty");
    EXPECT_EQ(sprite("SideStar3"), "GUI/StarEmpty");
}

}  // namespace

namespace {

// A topping sold from the start but served from level 20 says so over the side picture, until
// the player gets there; other upgrades say nothing.
TEST_F(UpgradePageInfoTest, AnUpgradeSoldBeforeItsFoodIsServedSaysFromWhichLevelItPays) {
    struct Case {
        const char* selected;
        int lastUnlocked;
        const char* shown;  // "" hidden
    } cases[] = {
        {"ChickPeaPrice", 1, "Pays from level 20"},
        {"MintPrice", 19, "Pays from level 20"},
        {"SourPrice", 19, "Pays from level 20"},
        {"SourPrice", 20, ""},  // served now
        {"RegPrice", 1, ""},
        {"", 1, ""},
    };
    prefs.setString("Language", "English");
    open(scenes::buildHummusMenu);
    SceneObject& pill = obj("PaysFrom");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.selected) + " at " + std::to_string(c.lastUnlocked));
        prefs.setString("SelectedKUpgrade", c.selected);
        prefs.setInt("HummusRestLevelLastUnlocked", c.lastUnlocked);
        frames(1);
        EXPECT_EQ(pill.activeInHierarchy(), *c.shown != '\0');
        if (*c.shown) EXPECT_EQ(text(pill), c.shown);
    }
}

}  // namespace
