// The grill upgrades' purchase rules: every cell of the grill's cost table, the balance checks,
// the refusals, the grill's own bonus keys (never the hummus restaurant's) and no starting values.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/upgrades/UpgradeMakerHarness.h"
#include "upgrades/KUpgradeMaker.h"
#include "upgrades/MashawiUpgradeMaker.h"

namespace {

using Cell = fktest::UpgradeCell;

// clang-format off
const Cell kCells[] = {
    {"MangalMLevel", 0, 300, 0, "", 0}, {"MangalMLevel", 1, 500, 0, "", 0}, {"MangalMLevel", 2, 700, 3, "", 0},
    {"MangalVLevel", 0, 300, 0, "", 0}, {"MangalVLevel", 1, 500, 0, "", 0}, {"MangalVLevel", 2, 600, 4, "", 0},
    {"PlateLevel", 0, 300, 0, "", 0}, {"PlateLevel", 1, 500, 0, "", 0}, {"PlateLevel", 2, 700, 5, "", 0},
    {"PlatePriceLevel", 0, 500, 0, "PlatePriceLevelPrice", 9}, {"PlatePriceLevel", 1, 700, 0, "PlatePriceLevelPrice", 10}, {"PlatePriceLevel", 2, 800, 5, "PlatePriceLevelPrice", 11},
    {"ColaPriceLevel", 0, 500, 0, "ColaPriceLevelPrice", 9}, {"ColaPriceLevel", 1, 700, 0, "ColaPriceLevelPrice", 10}, {"ColaPriceLevel", 2, 800, 5, "ColaPriceLevelPrice", 11},
    {"KababPriceLevel", 0, 400, 0, "KababPriceLevelPrice", 11}, {"KababPriceLevel", 1, 600, 0, "KababPriceLevelPrice", 12}, {"KababPriceLevel", 2, 800, 5, "KababPriceLevelPrice", 13},
    {"OnionsPriceLevel", 0, 400, 0, "OnionsPriceLevelPrice", 9}, {"OnionsPriceLevel", 1, 500, 0, "OnionsPriceLevelPrice", 10}, {"OnionsPriceLevel", 2, 600, 4, "OnionsPriceLevelPrice", 11},
    {"KoftahPriceLevel", 0, 400, 0, "KoftahPriceLevelPrice", 11}, {"KoftahPriceLevel", 1, 600, 0, "KoftahPriceLevelPrice", 12}, {"KoftahPriceLevel", 2, 800, 5, "KoftahPriceLevelPrice", 13},
    {"SheeshPriceLevel", 0, 400, 0, "SheeshPriceLevelPrice", 11}, {"SheeshPriceLevel", 1, 600, 0, "SheeshPriceLevelPrice", 12}, {"SheeshPriceLevel", 2, 800, 5, "SheeshPriceLevelPrice", 13},
    {"PeppersPriceLevel", 0, 400, 0, "PeppersPriceLevelPrice", 9}, {"PeppersPriceLevel", 1, 500, 0, "PeppersPriceLevelPrice", 10}, {"PeppersPriceLevel", 2, 600, 4, "PeppersPriceLevelPrice", 11},
    {"TomatoPriceLevel", 0, 400, 0, "TomatoPriceLevelPrice", 9}, {"TomatoPriceLevel", 1, 500, 0, "TomatoPriceLevelPrice", 10}, {"TomatoPriceLevel", 2, 600, 4, "TomatoPriceLevelPrice", 11},
    {"MashawiLights", 0, 1200, 10, "MashawiTips", 2}, {"MashawiLights", 1, 1500, 12, "MashawiTips", 2}, {"MashawiLights", 2, 2000, 15, "MashawiTips", 4},
    {"MashawiPlants", 0, 1300, 12, "MashawiTips", 2}, {"MashawiPlants", 1, 1500, 14, "MashawiTips", 2}, {"MashawiPlants", 2, 2500, 16, "MashawiTips", 4},
    {"MashawiChairs", 0, 500, 0, "MashawiCusTime", 1}, {"MashawiChairs", 1, 700, 0, "MashawiCusTime", 2}, {"MashawiChairs", 2, 800, 5, "MashawiCusTime", 4},
    {"MashawiSpeakers", 0, 400, 0, "MashawiCusTime", 1}, {"MashawiSpeakers", 1, 600, 2, "MashawiCusTime", 2}, {"MashawiSpeakers", 2, 800, 5, "MashawiCusTime", 4},
    {"MashawiTV", 0, 500, 0, "MashawiLevTime", 1}, {"MashawiTV", 1, 700, 0, "MashawiLevTime", 4}, {"MashawiTV", 2, 800, 5, "MashawiLevTime", 7},
    {"MashawiTables", 0, 400, 0, "MashawiLevTime", 1}, {"MashawiTables", 1, 600, 2, "MashawiLevTime", 4}, {"MashawiTables", 2, 800, 5, "MashawiLevTime", 7},
};
// clang-format on

class MashawiUpgradeMakerTest : public fktest::UpgradeMakerHarness<MashawiUpgradeMaker> {};

// Runs the grill's table through the same harness, which takes the selection and bonus keys from
// the maker's own book(). MashawiTips therefore climbs 2, 4, 8 with MashawiLights and on to 16
// with MashawiPlants, while price keys are simply replaced.
TEST_F(MashawiUpgradeMakerTest, EveryCellOfTheCostTableAtExactlyItsPrice) {
    expectEveryCellSoldAtItsPrice(kCells);
    // By now the tips, customer time and level time cells have all been bought, so a bonus sent to
    // a hummus key would have created one of these three.
    EXPECT_FALSE(prefs.hasKey("Humtips"));
    EXPECT_FALSE(prefs.hasKey("HumCusTime"));
    EXPECT_FALSE(prefs.hasKey("HumLevTime"));
}

// For MangalMLevel from level 2 this means 699 gold with 3 diamonds, then 700 gold with 2. Both
// tries must leave the level at 2.
TEST_F(MashawiUpgradeMakerTest, OneGoldOrOneDiamondShortOfAnyCellBuysNothing) {
    expectEveryCellRefusedOneShort(kCells);
}

TEST_F(MashawiUpgradeMakerTest, RefusedSelections) {
    // Level 3 is one past the last row of an upgrade, and 4 lies beyond even a completed one.
    // RegPrice and HummusTV at level 0 are sold by KUpgradeMaker, so here they must fail on the
    // name alone.
    const Unsold cases[] = {
        {"MangalMLevel", 3}, {"MashawiTables", 3}, {"TomatoPriceLevel", 4},  // complete
        {"PlateLevel", -1}, {"", 0}, {"NoSuchUpgrade", 0},
        {"RegPrice", 0}, {"HummusTV", 0},  // a hummus name left in the grill's selection
    };
    expectEachRefused(cases);
    // The harness compares balances, level and sound but not effect keys, so a price written
    // despite the refusal would only show here.
    EXPECT_FALSE(prefs.hasKey("RegPricePrice"));
}

TEST_F(MashawiUpgradeMakerTest, ZeroDiamondStepAndTheDiamondThatDecides) {
    build();
    // Exactly the price of the first step, with 0 diamonds stored as a real value. The second half
    // of the test covers the case where that key is missing.
    buy("MangalMLevel", 0, 300, 0);
    EXPECT_EQ(prefs.getInt("MangalMLevel"), 1);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 0);
    buy("PlatePriceLevel", 1, 700, 0);  // the middle step takes gold only
    EXPECT_EQ(prefs.getInt("PlatePriceLevel"), 2);
    // The level was set to 1 directly, so the first step's price of 9 was never stored. The 10
    // shows that a step writes its own price and does not build on the previous one.
    EXPECT_EQ(prefs.getInt("PlatePriceLevelPrice"), 10);
    // The gold is exact and the diamonds are one short of 5. The next purchase differs only by
    // that diamond, so it alone turns the refusal into a sale.
    buy("PlatePriceLevel", 2, 800, 4);
    EXPECT_EQ(prefs.getInt("PlatePriceLevel"), 2);
    buy("PlatePriceLevel", 2, 800, 5);
    EXPECT_EQ(prefs.getInt("PlatePriceLevel"), 3);
    EXPECT_EQ(prefs.getInt("PlatePriceLevelPrice"), 11);

    // buy() has stored TotalDiamonds several times by now, so the store is emptied and the scene
    // rebuilt before checking that a step free of diamonds does not create the key.
    prefs.deleteAll();
    build();
    prefs.setString("SelectedMashawiUpgrade", "MangalVLevel");
    prefs.setInt("TotalGameMoney", 300);
    click();
    EXPECT_EQ(prefs.getInt("MangalVLevel"), 1);
    EXPECT_FALSE(prefs.hasKey("TotalDiamonds"));
}

TEST_F(MashawiUpgradeMakerTest, OneStepPerClickAndTheWholeRestaurantAddsUp) {
    build();
    // The six restaurant upgrades cost 17600 gold and 103 diamonds together, so no click below
    // fails for lack of funds.
    prefs.setInt("TotalGameMoney", 100000);
    prefs.setInt("TotalDiamonds", 200);
    // Starting from a fraction shows that the bonus is added to the stored float and does not
    // replace it.
    prefs.setFloat("MashawiLevTime", 0.5f);
    prefs.setString("SelectedMashawiUpgrade", "MashawiTables");
    click();
    EXPECT_EQ(prefs.getInt("MashawiTables"), 1);
    click();
    click();
    click();  // complete: refused
    EXPECT_EQ(prefs.getInt("MashawiTables"), 3);
    // 0.5 + 1 + 4 + 7, with nothing more from the fourth click.
    EXPECT_FLOAT_EQ(prefs.getFloat("MashawiLevTime"), 12.5f);
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 100000 - 1800);
    // The three steps cost 0, 2 and 5 diamonds.
    EXPECT_EQ(prefs.getInt("TotalDiamonds"), 200 - 7);

    for (const char* upgrade : {"MashawiLights", "MashawiPlants", "MashawiChairs", "MashawiSpeakers", "MashawiTV"}) {
        prefs.setString("SelectedMashawiUpgrade", upgrade);
        // click() runs its own frame first, so each of the three steps is bought after a fresh
        // refresh. MashawiTables is left out of the list because it is already complete.
        for (int step = 0; step < 3; ++step) click();
    }
    EXPECT_EQ(prefs.getInt("MashawiTips"), 16);
    // MashawiChairs and MashawiSpeakers give 1 + 2 + 4 each.
    EXPECT_FLOAT_EQ(prefs.getFloat("MashawiCusTime"), 14.0f);
    // The 12.5 from MashawiTables plus 1 + 4 + 7 from MashawiTV.
    EXPECT_FLOAT_EQ(prefs.getFloat("MashawiLevTime"), 24.5f);
    // The hummus selection key is checked along with the bonus keys: the grill's button must not
    // write it either.
    for (const char* hummus : {"Humtips", "HumCusTime", "HumLevTime", "SelectedKUpgrade"})
        EXPECT_FALSE(prefs.hasKey(hummus)) << hummus;
}

// The first MashawiLights step adds 2, and INT_MAX - 1 + 2 does not fit in an int; signed overflow
// is undefined in C++. The sum has to stop at INT_MAX, and the step still counts as sold, so the
// level becomes 1.
TEST_F(MashawiUpgradeMakerTest, ATipBonusAtTheTopStopsThereInsteadOfWrapping) {
    build();
    prefs.setInt("MashawiTips", INT_MAX - 1);
    buy("MashawiLights", 0, 1200, 10);
    EXPECT_EQ(prefs.getInt("MashawiLights"), 1);
    EXPECT_EQ(prefs.getInt("MashawiTips"), INT_MAX);
}

TEST_F(MashawiUpgradeMakerTest, NoStartingValuesAndNothingSoldBeforeTheFirstRefresh) {
    prefs.setString("SelectedMashawiUpgrade", "MangalMLevel");
    prefs.setInt("TotalGameMoney", 300);
    // At 40 unlocked levels the hummus button would give all three of its starting places. The
    // grill's button must give none, whatever its own key says.
    prefs.setInt("MashawiRestLevelLastUnlocked", 40);
    // Created without build(), which would run the frame that this click has to come before.
    scene([this](engine::World& w) { maker = w.createObject("KitButton").addComponent<MashawiUpgradeMaker>(); });
    maker->KitchedUpgradeButton();
    EXPECT_EQ(prefs.getInt("MangalMLevel"), 0);
    // The refused click must not be carried out late, and the first refresh must not store
    // starting levels. MangalMLevel is therefore checked again below, this time for the key
    // itself.
    frames(1);
    for (const char* key : {"MangalMLevel", "MangalVLevel", "PlateLevel", "RegSlots"})
        EXPECT_FALSE(prefs.hasKey(key)) << key;
}

// Both buy buttons in one scene, each with its own selection: each sells only its restaurant's
// upgrade and writes only its restaurant's bonus.
class UpgradeMakersTogether : public fktest::WorldTest {};

// Both buttons draw on the same gold and diamonds but read separate selections. The two steps
// chosen cost 500 gold each and add 1 to their own customer time key, so a mixed-up key shows at
// once.
TEST_F(UpgradeMakersTogether, EachRestaurantKeepsToItsOwnKeys) {
    KUpgradeMaker* hummus = nullptr;
    MashawiUpgradeMaker* grill = nullptr;
    scene([&](engine::World& w) {
        hummus = w.createObject("KitButton").addComponent<KUpgradeMaker>();
        grill = w.createObject("GrillKitButton").addComponent<MashawiUpgradeMaker>();
    });
    prefs.setInt("TotalGameMoney", 10000);
    prefs.setInt("TotalDiamonds", 100);
    prefs.setString("SelectedKUpgrade", "HummusChairs");
    prefs.setString("SelectedMashawiUpgrade", "MashawiChairs");
    // One frame serves both buttons, and none runs between the two clicks below.
    frames(1);
    grill->KitchedUpgradeButton();
    EXPECT_FLOAT_EQ(prefs.getFloat("MashawiCusTime"), 1.0f);
    // Checked before the hummus button is clicked, because its purchase creates this key.
    EXPECT_FALSE(prefs.hasKey("HumCusTime"));
    hummus->KitchedUpgradeButton();
    EXPECT_FLOAT_EQ(prefs.getFloat("HumCusTime"), 1.0f);
    // Still 1 after the hummus purchase; a bonus landing in the wrong key would make it 2.
    EXPECT_FLOAT_EQ(prefs.getFloat("MashawiCusTime"), 1.0f);
    // The hummus button last refreshed when the total was 10000. It must subtract from the 9500
    // the grill left, giving 9000; using the older figure would undo the grill's payment.
    EXPECT_EQ(prefs.getInt("TotalGameMoney"), 10000 - 500 - 500);
    EXPECT_EQ(prefs.getInt("HummusChairs"), 1);
    EXPECT_EQ(prefs.getInt("MashawiChairs"), 1);
}

}  // namespace
