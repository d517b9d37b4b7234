// The side picture's numbers are the game's own: each kind of upgrade at a level shows the value
// the kitchen or the restaurant plays with now and after the step, and what the step costs.
#include <gtest/gtest.h>

#include <string>

#include "grill/GrillCooking.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/TeaStove.h"
#include "scenes/UpgradeSideValues.h"
#include "upgrades/GrillUpgradeRules.h"
#include "upgrades/HummusUpgradeRules.h"

namespace {

using upgrades::SideUnit;

TEST(UpgradeSideValues, ShowWhatTheRulesGiveAtEachLevel) {
    const upgrades::RestaurantUpgrades& hummus = upgrades::hummusUpgrades();
    const upgrades::RestaurantUpgrades& grill = upgrades::grillUpgrades();
    const struct {
        const upgrades::RestaurantUpgrades* book;
        const char* upgrade;
        int level;
        int from, to;
        SideUnit unit;
        bool bonus;
        int gold, diamonds;
    } cases[] = {
        {&hummus, "RegPrice", 0, 5, 6, SideUnit::Gold, false, 500, 0},
        {&hummus, "RegPrice", 2, 8, 9, SideUnit::Gold, false, 800, 5},
        {&hummus, "FalafelPlace", 1, FalafelProcessor::fryingTime(1), FalafelProcessor::fryingTime(2), SideUnit::Seconds,
         false, 600, 0},
        {&hummus, "TeaCups", 0, TeaStove::brewingTime(0), TeaStove::brewingTime(1), SideUnit::Seconds, false, 700, 0},
        // A counter's first place comes with it: level 0 shows the first step sold.
        {&hummus, "RegSlots", 0, 1, 2, SideUnit::None, false, 300, 0},
        {&hummus, "RegSlots", 2, 2, 3, SideUnit::None, false, 500, 0},
        // The container places keep their count as a price, but are places.
        {&hummus, "ContPortions", 1, 1, 2, SideUnit::None, false, 800, 0},
        {&hummus, "ContPortions", 2, 2, 3, SideUnit::None, false, 900, 5},
        // The bonuses add up from 0.
        {&hummus, "HummusLights", 1, 2, 4, SideUnit::Gold, true, 1500, 12},
        {&hummus, "HummusTV", 2, 5, 12, SideUnit::Seconds, true, 800, 5},
        {&grill, "MashawiChairs", 0, 0, 1, SideUnit::Seconds, true, 500, 0},
        {&grill, "MangalMLevel", 2, static_cast<int>(grill::meatCookingTime(2)),
         static_cast<int>(grill::meatCookingTime(3)), SideUnit::Seconds, false, 700, 3},
        {&grill, "PlateLevel", 0, 1, 2, SideUnit::None, false, 300, 0},
        {&grill, "KababPriceLevel", 0, 10, 11, SideUnit::Gold, false, 400, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.upgrade) + " at " + std::to_string(c.level));
        const auto v = scenes::upgradeSideValues(*c.book, c.upgrade, c.level);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->from, c.from);
        EXPECT_EQ(v->to, c.to);
        EXPECT_EQ(v->unit, c.unit);
        EXPECT_EQ(v->bonus, c.bonus);
        EXPECT_EQ(v->gold, c.gold);
        EXPECT_EQ(v->diamonds, c.diamonds);
    }
    // Fully bought, another level, another restaurant's name: nothing to show.
    EXPECT_FALSE(scenes::upgradeSideValues(hummus, "RegPrice", 3));
    EXPECT_FALSE(scenes::upgradeSideValues(hummus, "RegPrice", -1));
    EXPECT_FALSE(scenes::upgradeSideValues(hummus, "KababPriceLevel", 0));
    EXPECT_FALSE(scenes::upgradeSideValues(grill, "", 0));
}

TEST(UpgradeSideValues, WordsCarryTheUnitAndTheSignInTheChosenLanguage) {
    upgrades::SideValues seconds;
    seconds.unit = SideUnit::Seconds;
    EXPECT_EQ(upgrades::sideValueWords(seconds, 9, "English"), "9 s");
    upgrades::SideValues bonus = seconds;
    bonus.bonus = true;
    EXPECT_EQ(upgrades::sideValueWords(bonus, 12, "English"), "+12 s");
    // Arabic in display order, with its own unit.
    const std::string arabic = upgrades::sideValueWords(bonus, 12, "Arabic");
    EXPECT_NE(arabic.find("12"), std::string::npos) << arabic;
    EXPECT_NE(arabic.find('+'), std::string::npos) << arabic;
    EXPECT_EQ(arabic.find('s'), std::string::npos) << arabic;
    upgrades::SideValues gold;
    gold.unit = SideUnit::Gold;
    EXPECT_EQ(upgrades::sideValueWords(gold, 6, "Arabic"), "6");
}

}  // namespace
