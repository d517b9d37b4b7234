// The hummus upgrades' purchase rules: every cell of the cost table, the balance checks, the
// steps that are not sold, the starting places and the bonuses that add up.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/upgrades/UpgradeMakerHarness.h"
#include "upgrades/KUpgradeMaker.h"

namespace {

// What one step must do, written out from the cost table: the key it changes and the value.
using Cell = fktest::UpgradeCell;

// clang-format off
const Cell kCells[] = {
    {"RegPrice", 0, 500, 0, "RegPricePrice", 6}, {"RegPrice", 1, 700, 0, "RegPricePrice", 8}, {"RegPrice", 2, 800, 5, "RegPricePrice", 9},
    {"RegSlots", 1, 300, 0, "", 0}, {"RegSlots", 2, 500, 0, "", 0},
    {"FalafelPrice", 0, 500, 0, "FalafelPricePrice", 11}, {"FalafelPrice", 1, 700, 0, "FalafelPricePrice", 12}, {"FalafelPrice", 2, 800, 5, "FalafelPricePrice", 13},
    {"FalafelPlace", 0, 400, 0, "", 0}, {"FalafelPlace", 1, 600, 0, "", 0}, {"FalafelPlace", 2, 800, 3, "", 0},
    {"TeaCups", 0, 700, 0, "", 0}, {"TeaCups", 1, 1500, 5, "", 0}, {"TeaCups", 2, 1800, 9, "", 0},
    {"TeaPrice", 0, 1300, 5, "TeaPricePrice", 7}, {"TeaPrice", 1, 1800, 7, "TeaPricePrice", 8}, {"TeaPrice", 2, 2500, 10, "TeaPricePrice", 10},
    {"HamamSlots", 1, 300, 0, "", 0}, {"HamamSlots", 2, 500, 5, "", 0},
    {"HamamPrice", 0, 600, 0, "HamamPricePrice", 6}, {"HamamPrice", 1, 800, 2, "HamamPricePrice", 8}, {"HamamPrice", 2, 900, 5, "HamamPricePrice", 9},
    {"HummusPrice", 0, 500, 0, "HummusPricePrice", 11}, {"HummusPrice", 1, 700, 0, "HummusPricePrice", 12}, {"HummusPrice", 2, 900, 5, "HummusPricePrice", 13},
    {"FoolPrice", 0, 500, 0, "FoolPricePrice", 11}, {"FoolPrice", 1, 700, 0, "FoolPricePrice", 12}, {"FoolPrice", 2, 900, 5, "FoolPricePrice", 13},
    {"SaladRegPrice", 0, 400, 0, "SaladRegPricePrice", 3}, {"SaladRegPrice", 1, 500, 0, "SaladRegPricePrice", 4}, {"SaladRegPrice", 2, 600, 3, "SaladRegPricePrice", 5},
    {"SaladTahPrice", 0, 400, 0, "SaladTahPricePrice", 3}, {"SaladTahPrice", 1, 500, 0, "SaladTahPricePrice", 4}, {"SaladTahPrice", 2, 600, 3, "SaladTahPricePrice", 5},
    {"HotSauce", 0, 400, 0, "HotSaucePrice", 3}, {"HotSauce", 1, 500, 0, "HotSaucePrice", 4}, {"HotSauce", 2, 600, 3, "HotSaucePrice", 5},
    {"ContPortions", 1, 800, 0, "ContPortionsPrice", 2}, {"ContPortions", 2, 900, 5, "ContPortionsPrice", 3},
    {"ContPrice", 0, 800, 5, "ContPricePrice", 7}, {"ContPrice", 1, 900, 5, "ContPricePrice", 8}, {"ContPrice", 2, 1000, 10, "ContPricePrice", 9},
    {"ChickPeaPrice", 0, 400, 0, "ChickPeaPricePrice", 3}, {"ChickPeaPrice", 1, 500, 0, "ChickPeaPricePrice", 4}, {"ChickPeaPrice", 2, 600, 3, "ChickPeaPricePrice", 5},
    {"MintPrice", 0, 400, 0, "MintPricePrice", 3}, {"MintPrice", 1, 500, 0, "MintPricePrice", 4}, {"MintPrice", 2, 600, 3, "MintPricePrice", 5},
    {"SourPrice", 0, 400, 0, "SourPricePrice", 3}, {"SourPrice", 1, 500, 0, "SourPricePrice", 4}, {"SourPrice", 2, 600, 3, "SourPricePrice", 5},
    {"HummusLights", 0, 1200, 10, "Humtips", 2}, {"HummusLights", 1, 1500, 12, "Humtips", 2}, {"HummusLights", 2, 2000, 15, "Humtips", 4},
    {"HummusPlants", 0, 1300, 12, "Humtips", 2}, {"HummusPlants", 1, 1500, 14, "Humtips", 2}, {"HummusPlants", 2, 2500, 16, "Humtips", 4},
    {"HummusChairs", 0, 500, 0, "HumCusTime", 1}, {"HummusChairs", 1, 700, 0, "HumCusTime", 2}, {"HummusChairs", 2, 800, 5, "HumCusTime", 4},
    {"HummusSpeakers", 0, 400, 0, "HumCusTime", 1}, {"HummusSpeakers", 1, 600, 2, "HumCusTime", 2}, {"HummusSpeakers", 2, 800, 5, "HumCusTime", 4},
    {"HummusTV", 0, 500, 0, "HumLevTime", 1}, {"HummusTV", 1, 700, 0, "HumLevTime", 4}, {"HummusTV", 2, 800, 5, "HumLevTime", 7},
    {"HummusTables", 0, 400, 0, "HumLevTime", 1}, {"HummusTables", 1, 600, 2, "HumLevTime", 4}, {"HummusTables", 2, 800, 5, "HumLevTime", 7},
};
// clang-format on

class KUpgradeMakerTest : public fktest::UpgradeMakerHarness<KUpgradeMaker> {};

// The harness builds the scene once and runs the whole table in it, so cells that share a bonus
// key pile up: Humtips goes 2, 4, 8 through the HummusLights cells, then 10, 12, 16 through
// HummusPlants. A price key is overwritten instead, as RegPricePrice goes 6, 8, 9.
TEST_F(KUpgradeMakerTest, EveryCellOfTheCostTableAtExactlyItsPrice) {
    expectEveryCellSoldAtItsPrice(kCells);
}

// Each cell is tried twice, with only one balance short each time. RegPrice from level 0 gets 499
// gold with 0 diamonds, then 500 gold with -1 diamonds, so a step that costs no diamonds must
// still refuse a negative balance.
TEST_F(KUpgradeMakerTest, OneGoldOrOneDiamondShortOfAnyCellBuysNothing) {
    expectEveryCellRefusedOneShort(kCells);
}

// The harness's buy() is avoided here because it stores TotalDiamonds itself, and the key would
// then exist whatever the purchase did.
TEST_F(KUpgradeMakerTest, AZeroDiamondStepLeavesTheDiamondsUnwritten) {
    build();
    prefs.setString("SelectedKUpgrade", "RegPrice");
    prefs.setInt("TotalGameMoney", 500);
    frames(1);
    maker->KitchedUpgradeButton();
    EXPECT_EQ(prefs.getInt("RegPrice"), 1);
    EXPECT_EQ(prefs.getInt("RegPricePrice"), 6);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    // An absent key and a stored 0 both read as 0 through getInt, so only hasKey can show that
    // nothing was written.
    EXPECT_FALSE(prefs.hasKey("TotalDiamonds"));
}

// The harness offers 1000000 gold and 1000 diamonds for each case, so a refusal can't come from
// the price. What decides is whether the table has a row for that name at that level.
TEST_F(KUpgradeMakerTest, RefusedSelections) {
    const Unsold cases[] = {
        {"RegSlots", 0}, {"HamamSlots", 0}, {"ContPortions", 0},  // not sold from level 0
        {"RegPrice", 3}, {"HummusTV", 3},                          // complete
        {"RegPrice", -1}, {"", 0}, {"NoSuchUpgrade", 0}, {"MangalMLevel", 0},
    };
    // The build inside stores RegSlots as 1, the starting place, and the first case then sets it
    // back to 0 and runs a frame. It must still read 0 afterwards, so this also relies on starting
    // places being given at creation and not on each refresh.
    expectEachRefused(cases);
}

TEST_F(KUpgradeMakerTest, OneStepPerClickAndBonusesAddUpOnWhatWasThere) {
    build();
    // A fraction already in the key tells adding from replacing, and shows that the bonus is kept
    // as a float.
    prefs.setFloat("HumCusTime", 0.5f);
    // Enough for the whole test: the eighteen steps bought below cost 17600 gold and 103 diamonds,
    // so the only refusal is the click on the completed upgrade.
    prefs.setInt("TotalGameMoney", 100000);
    prefs.setInt("TotalDiamonds", 200);
    prefs.setString("SelectedKUpgrade", "HummusChairs");
    frames(1);
    maker->KitchedUpgradeButton();
    EXPECT_EQ(prefs.getInt("HummusChairs"), 1);
    frames(1);
    maker->KitchedUpgradeButton();
    frames(1);
    maker->KitchedUpgradeButton();
    frames(1);
    maker->KitchedUpgradeButton();  // complete: refused
    EXPECT_EQ(prefs.getInt("HummusChairs"), 3);
    // 0.5 + 1 + 2 + 4. The fourth click must add nothing, just as it leaves the level at 3.
    EXPECT_FLOAT_EQ(prefs.getFloat("HumCusTime"), 7.5f);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100000 - 500 - 700 - 800);
    // Only the last of the three steps costs diamonds: 200 - 5.
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 195);

    // The whole restaurant: 16 more tip, 14 s more patience (7 already), 24 s more level time.
    for (const char* upgrade : {"HummusLights", "HummusPlants", "HummusSpeakers", "HummusTV", "HummusTables"}) {
        // HummusChairs is missing from this list because it is already complete. The others start
        // with no stored level, which counts as level 0, so three clicks finish each one.
        prefs.setString("SelectedKUpgrade", upgrade);
        for (int step = 0; step < 3; ++step) {
            frames(1);
            maker->KitchedUpgradeButton();
        }
    }
    // HummusLights and HummusPlants give 2 + 2 + 4 each, into the same key.
    EXPECT_EQ(prefs.getInt("Humtips"), 16);
    // The 7.5 from before plus 1 + 2 + 4 from HummusSpeakers.
    EXPECT_FLOAT_EQ(prefs.getFloat("HumCusTime"), 14.5f);
    // HummusTV and HummusTables give 1 + 4 + 7 each, on a key that did not exist before.
    EXPECT_FLOAT_EQ(prefs.getFloat("HumLevTime"), 24.0f);
}

// The price has to come off the total stored at the moment of the click. Working from the 500 seen
// in the frame would write back 0 and lose the 100 credited since; the right result is 600 - 500 =
// 100.
TEST_F(KUpgradeMakerTest, GoldCreditedAfterTheLastRefreshIsNotLostByAPurchase) {
    build();
    prefs.setString("SelectedKUpgrade", "RegPrice");
    prefs.setInt("TotalGameMoney", 500);
    frames(1);
    prefs.setInt("TotalGameMoney", 600);  // a reward paid later in the same frame
    maker->KitchedUpgradeButton();
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100);
}

TEST_F(KUpgradeMakerTest, NothingIsSoldBeforeTheFirstRefresh) {
    prefs.setString("SelectedKUpgrade", "RegPrice");
    prefs.setInt("TotalGameMoney", 500);
    // The scene is made by hand because build() runs a frame after creating the button. Selection
    // and exact price are already stored, so the missing frame is the only thing in the way of a
    // sale.
    scene([this](engine::World& w) { maker = w.createObject("KitButton").addComponent<KUpgradeMaker>(); });
    maker->KitchedUpgradeButton();
    EXPECT_EQ(prefs.getInt("RegPrice"), 0);
}

// The cases sit on both sides of each limit: HamamSlots gets its place at 4 but not at 3,
// ContPortions at 18 but not at 17, and RegSlots gets one even at 0. The last case checks that
// higher stored values are kept and not reset to 1.
TEST_F(KUpgradeMakerTest, StartingPlacesOnCreation) {
    struct Case {
        int lastUnlocked;
        int regSlots, hamamSlots, contPortions;  // stored before
        int wantReg, wantHamam, wantCont;
    } cases[] = {
        {0, 0, 0, 0, 1, 0, 0},  {3, 0, 0, 0, 1, 0, 0},  {4, 0, 0, 0, 1, 1, 0},
        {17, 0, 0, 0, 1, 1, 0}, {18, 0, 0, 0, 1, 1, 1}, {40, 3, 2, 2, 3, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LastUnlocked " + std::to_string(c.lastUnlocked));
        // Without this, places given in one case would still be stored in the next. RegSlots would
        // already be 1 from the first case, and the second would prove nothing about it.
        prefs.deleteAll();
        prefs.setInt("HummusRestLevelLastUnlocked", c.lastUnlocked);
        // A 0 in the table means the key is left out, so creation meets a missing key and not a
        // stored 0.
        if (c.regSlots) prefs.setInt("RegSlots", c.regSlots);
        if (c.hamamSlots) prefs.setInt("HamamSlots", c.hamamSlots);
        if (c.contPortions) prefs.setInt("ContPortions", c.contPortions);
        // This must follow the writes above, since the places are decided from what is stored when
        // the button is created.
        build();
        EXPECT_EQ(prefs.getInt("RegSlots"), c.wantReg);
        EXPECT_EQ(prefs.getInt("HamamSlots"), c.wantHamam);
        EXPECT_EQ(prefs.getInt("ContPortions"), c.wantCont);
        // Where no place is given the key must stay absent; a written 0 would pass the getInt
        // check above.
        EXPECT_EQ(prefs.hasKey("HamamSlots"), c.wantHamam != 0);
    }
}

}  // namespace
