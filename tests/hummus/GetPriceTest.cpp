// Menu prices: every product with an empty store and with every price raised to its third level.
#include <gtest/gtest.h>

#include "hummus/MenuPrices.h"
#include "tests/hummus/HummusLevelFixture.h"

using namespace fktest;

namespace {

// Checks GetPrice through the first customer of a loaded one-customer level, for every product
// number and for some outside the range. The tests change the stored upgrades after loading, so
// they also rely on GetPrice reading the preferences at each call.
class Prices : public HummusLevelTest {
protected:
    int price(int order) { return cust(1).GetPrice(order); }
    void SetUp() override {
        HummusLevelTest::SetUp();
        load(crowd(1));
    }
};

TEST_F(Prices, EveryProductWithBaseAndUpgradedPrices) {
    struct Row { int order, base, upgraded; };
    const Row rows[] = {
        {0, 5, 9},    {1, 15, 22},  {2, 15, 22},  {3, 15, 22},  {4, 25, 35},  {5, 27, 40},
        {6, 29, 45},  {7, 27, 40},  {8, 29, 45},  {9, 6, 9},    {10, 16, 22}, {11, 18, 27},
        {12, 16, 22}, {13, 18, 27}, {14, 18, 27}, {15, 20, 32}, {16, 5, 9},   {17, 15, 22},
        {18, 15, 22}, {19, 15, 22}, {20, 25, 35}, {21, 27, 40}, {22, 29, 45}, {23, 27, 40},
        {24, 29, 45}, {25, 6, 10},  {-1, 0, 0},   {26, 0, 0},   {-5, 0, 0}};
    for (const Row& r : rows) EXPECT_EQ(price(r.order), r.base) << "base, product " << r.order;

    // Entry c belongs to menu::kComponents[c], so a change to the order or length of that list
    // must be repeated here.
    const int third[] = {9, 13, 13, 10, 9, 13, 5, 5, 5, 9, 5, 5, 5};  // in price-list order
    for (int c = 0; c < menu::kComponentCount; ++c) {
        prefs.setInt(menu::kComponents[c].upgrade.level.name, 3);
        prefs.setInt(menu::kComponents[c].upgrade.price.name, third[c]);
    }
    for (const Row& r : rows) EXPECT_EQ(price(r.order), r.upgraded) << "upgraded, product " << r.order;
}

TEST_F(Prices, OneUpgradeAndALevelKeyWithoutItsPrice) {
    prefs.setInt("FalafelPrice", 1);
    prefs.setInt("FalafelPricePrice", 11);
    // Product 2 costs 15 at base, 5 of it the plain bread; the falafel share goes from 10 to 11,
    // giving 16.
    EXPECT_EQ(price(2), 16);
    EXPECT_EQ(price(18), 16);
    EXPECT_EQ(price(1), 15);
    prefs.setInt("HummusPrice", 1);  // raised, but its price was never written
    // The unwritten price counts as 0, not as the base price: 15 loses its hummus share of 10 and
    // leaves 5.
    EXPECT_EQ(price(1), 5);
    EXPECT_EQ(price(12), 6);
}

}  // namespace
