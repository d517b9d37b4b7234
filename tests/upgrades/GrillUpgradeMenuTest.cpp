// The grill upgrade menu, built as the game builds scene 42 (what it does as the hummus menu
// does is typed over both in UpgradeMenuTest.cpp): the badge that says when a button opens, its
// two panels, the stars and icons, the side picture by level and language, and a purchase made
// on the page.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "scenes/GrillMenu.h"
#include "tests/upgrades/UpgradePageFixture.h"
#include "upgrades/MashawiRestKitchenUpdate.h"

namespace {

using engine::SceneObject;
using M = MashawiRestKitchenUpdate;

class GrillUpgradeMenuTest : public fktest::GrillUpgradePage {
protected:
    // The "opens at level N" badge of a button, or null for a button that never has one.
    SceneObject* badge(const std::string& upgrade) {
        for (int i = 0; i < obj(upgrade).childCount(); ++i)
            if (obj(upgrade).child(i)->name == "OpensAt") return obj(upgrade).child(i);
        return nullptr;
    }
};

TEST_F(GrillUpgradeMenuTest, AButtonThatOpensLaterSaysAtWhichLevelUntilItDoes) {
    prefs.setString("Language", "English");
    open();
    // Elements 13 and 14 open at 4, 15 and 16 at 18; the first 13 from the start, with no badge.
    const auto selections = M::selections();
    ASSERT_EQ(selections.size(), 17u);
    for (size_t i = 0; i < selections.size(); ++i) {
        const std::string name(selections[i].upgrade);
        const int opens = i < 13 ? 0 : i < 15 ? 4 : 18;
        EXPECT_EQ(selections[i].fromLevel, opens) << name;
        EXPECT_EQ(M::opensAt(name), opens) << name;
        if (opens == 0) {
            EXPECT_EQ(badge(name), nullptr) << name;
        } else {
            EXPECT_EQ(badge(name)->child(0)->getComponent<engine::Text>()->text(),
                      "Level " + std::to_string(opens)) << name;
        }
    }
    std::set<std::string> open = kUsableFromTheStart;
    for (const fktest::UnlockStep& s : kSteps) {
        SCOPED_TRACE("LastUnlocked " + std::to_string(s.lastUnlocked));
        if (s.lastUnlocked >= 0) prefs.setInt(kLastUnlockedKey, s.lastUnlocked);
        frames(1);
        open.insert(s.added.begin(), s.added.end());
        for (const auto& sel : selections) {
            const std::string name(sel.upgrade);
            if (SceneObject* b = badge(name)) EXPECT_EQ(b->activeSelf(), open.count(name) == 0) << name;
        }
    }
    // Never shown again.
    prefs.setInt(kLastUnlockedKey, 0);
    frames(1);
    EXPECT_FALSE(badge(kLastToOpen)->activeSelf());
}

TEST_F(GrillUpgradeMenuTest, TheRestaurantsSixStandOnTheRestaurantPanelTheOthersOnTheKitchens) {
    open();
    for (const char* rest : {"MashawiLights", "MashawiPlants", "MashawiChairs", "MashawiSpeakers", "MashawiTV", "MashawiTables"})
        EXPECT_EQ(obj(rest).parent()->name, "RestPanel") << rest;
    for (const char* kitchen : {"MangalMLevel", "PlateLevel", "ColaPriceLevel", "TomatoPriceLevel"})
        EXPECT_EQ(obj(kitchen).parent()->name, "KitchenPanel") << kitchen;
}

TEST_F(GrillUpgradeMenuTest, StarsIconsAndTheSidePictureFollowLevelAndLanguage) {
    prefs.setInt("MashawiTV", 2);
    prefs.setInt("TomatoPriceLevel", 2);
    prefs.setString("SelectedMashawiUpgrade", "TomatoPriceLevel");
    open();
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/Tomatoes3");
    EXPECT_EQ(sprite("KababPriceLevel", 3), "MashawiSprites/KababPrice");
    ASSERT_TRUE(world.click(obj("RestTab")));
    EXPECT_EQ(sprite("MashawiTV", 0), "GUI/StarFull");
    EXPECT_EQ(sprite("MashawiTV", 1), "GUI/StarFull");
    EXPECT_EQ(sprite("MashawiTV", 2), "GUI/StarEmpty");
    EXPECT_EQ(sprite("MashawiTV", 3), "Shared/TV");

    // A hummus name left in the grill's selection keeps the picture.
    ASSERT_TRUE(world.click(obj("KitTab")));
    prefs.setString("SelectedMashawiUpgrade", "RegPrice");
    frames(1);
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/Tomatoes3");
    prefs.setString("SelectedMashawiUpgrade", "PlateLevel");
    prefs.setInt("PlateLevel", 3);
    frames(1);
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/Plates4");

    prefs.setString("Language", "English");
    prefs.setString("SelectedMashawiUpgrade", "TomatoPriceLevel");
    open();
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/EnTomatoes3");
    EXPECT_EQ(sprite("TomatoPriceLevel", 3), "MashawiSprites/TomatoPrice") << "the icons carry no words";
    EXPECT_EQ(obj("TomatoPriceLevel").child(5)->getComponent<engine::Text>()->text(), "Tomato price")
        << "after its lock badge";
}

TEST_F(GrillUpgradeMenuTest, APurchaseOnThePageShowsInStarsPictureBalanceAndPrice) {
    prefs.setInt("TotalGameMoney", 800);
    prefs.setInt("TotalDiamonds", 1);
    open();
    EXPECT_EQ(text("UpgradeGold"), "800");
    ASSERT_TRUE(world.click(obj("MangalMLevel")));
    frames(1);
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/MangalM1");
    EXPECT_EQ(text("KitButton", {0, 1}), "300");
    ASSERT_TRUE(world.click(obj("KitButton")));
    frames(1);
    EXPECT_EQ(prefs.getInt("MangalMLevel"), 1);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 500);
    EXPECT_EQ(sprite("MangalMLevel", 0), "GUI/StarFull");
    EXPECT_EQ(sprite("MashawiUpgradeLeftMenu"), "MashawiSprites/MangalM2");
    // The balance counts down to what is left; the next step costs 500 gold and no diamond.
    const int shownSoon = std::stoi(text("UpgradeGold"));
    EXPECT_GT(shownSoon, 500);
    EXPECT_LT(shownSoon, 800);
    frames(60);
    EXPECT_EQ(text("UpgradeGold"), "500");
    EXPECT_EQ(text("KitButton", {0, 1}), "500");
    EXPECT_FALSE(obj("KitButton").child(0)->child(2)->activeSelf()) << "no diamond price shown";
    ASSERT_TRUE(world.click(obj("KitButton")));
    frames(1);
    EXPECT_EQ(prefs.getInt("MangalMLevel"), 2);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    // The last step (700 and 3 diamonds) is too dear: still clickable, refused, nothing changes.
    EXPECT_EQ(text("KitButton", {0, 1}), "700");
    EXPECT_EQ(text("KitButton", {0, 2, 1}), "3");
    ASSERT_TRUE(world.click(obj("KitButton")));
    EXPECT_EQ(prefs.getInt("MangalMLevel"), 2);
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 1);
}

}  // namespace
