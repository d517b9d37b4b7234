// The grill's products: every plate transition of the menu (and no other), the pictures, the
// prices with and without upgrades, and from which level each product is offered.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/MemoryPrefStore.h"
#include "grill/GrillOffers.h"
#include "grill/GrillPrices.h"
#include "grill/GrillProducts.h"

namespace {

using Transitions = std::map<std::pair<int, int>, int>;  // (kind, old code) -> new code

// The menu's list of what each item makes of each plate.
Transitions menuTransitions() {
    // Digits 1 to 3 are the meats, 4 onions, 5 peppers, 6 tomatoes. Meat takes one digit more per
    // mix: 11 is kebab with onions, 112 with onions and peppers, 111 with onions and tomatoes, 141
    // with peppers and tomatoes, 113 with all three. The order of adding does not matter: 0, 1,
    // 11, 112, 113 and 0, 4, 45, 456, 113 end on the same plate. No row adds an item twice or a
    // second meat.
    const std::map<int, std::vector<std::pair<int, int>>> byKind{
        {1, {{0, 1}, {4, 11}, {5, 12}, {6, 13}, {45, 112}, {46, 111}, {56, 141}, {456, 113}}},
        {2, {{0, 2}, {4, 21}, {5, 22}, {6, 23}, {45, 212}, {46, 211}, {56, 241}, {456, 213}}},
        {3, {{0, 3}, {4, 31}, {5, 32}, {6, 33}, {45, 312}, {46, 311}, {56, 341}, {456, 313}}},
        {4, {{0, 4}, {1, 11}, {2, 21}, {3, 31}, {5, 45}, {6, 46}, {12, 112}, {13, 111}, {22, 212},
             {23, 211}, {32, 312}, {33, 311}, {56, 456}, {141, 113}, {241, 213}, {341, 313}}},
        {5, {{0, 5}, {1, 12}, {2, 22}, {3, 32}, {4, 45}, {6, 56}, {11, 112}, {13, 141}, {21, 212},
             {23, 241}, {31, 312}, {33, 341}, {46, 456}, {111, 113}, {211, 213}, {311, 313}}},
        {6, {{0, 6}, {1, 13}, {2, 23}, {3, 33}, {4, 46}, {5, 56}, {11, 111}, {12, 141}, {21, 211},
             {22, 241}, {31, 311}, {32, 341}, {45, 456}, {112, 113}, {212, 213}, {312, 313}}},
    };
    Transitions t;
    for (const auto& [kind, list] : byKind)
        for (const auto& [from, to] : list) t[{kind, from}] = to;
    return t;
}

// The ranges go past the real kinds 1 to 6 and past the highest vegetable code 456, and take in
// the negative marks, so refusals are tested as strictly as the allowed steps.
TEST(GrillProducts, EveryItemMakesExactlyTheMenusPlateAndNothingElse) {
    const Transitions expected = menuTransitions();
    int checked = 0;
    for (int kind = -1; kind <= 8; ++kind)
        for (int code = -5; code <= 460; ++code) {
            const auto it = expected.find({kind, code});
            const std::optional<int> got = grill::withItem(code, kind);
            if (it == expected.end()) {
                ASSERT_FALSE(got) << "kind " << kind << " on " << code << " gave " << *got;
            } else {
                ASSERT_TRUE(got) << "kind " << kind << " on " << code;
                ASSERT_EQ(*got, it->second) << "kind " << kind << " on " << code;
                ++checked;
            }
        }
    // Three meats with 8 plates each and three vegetables with 16 each make 72. Without this
    // count, a table entry outside the loops would go unnoticed.
    EXPECT_EQ(checked, 72);
}

// The menu has 31 filled plates: 6 single items, 4 vegetable mixes and 7 mixes for each of 3
// meats. A set drops duplicates, so 31 looks with 30 as the highest leave no gap from 0 and no
// sharing.
TEST(GrillProducts, EveryPlateHasItsOwnLookAndEveryProductItsOwnBubble) {
    std::set<int> looks, bubbles;
    for (const grill::PlateProduct& p : grill::kPlates) {
        looks.insert(*grill::plateLook(p.code));
        bubbles.insert(*grill::bubblePicture(p.code));
    }
    // The empty plate and the cola can be ordered and need a bubble, but they have no filled-plate
    // look, hence 33 bubbles against 31 looks.
    bubbles.insert(*grill::bubblePicture(grill::kEmptyPlate));
    bubbles.insert(*grill::bubblePicture(grill::kCola));
    EXPECT_EQ(looks.size(), 31u);
    EXPECT_EQ(*looks.rbegin(), 30);
    EXPECT_EQ(bubbles.size(), 33u);
    EXPECT_EQ(*bubbles.rbegin(), 32);
    // The fixed codes are not built from digits.
    EXPECT_EQ(*grill::plateLook(111), 4);
    EXPECT_EQ(*grill::plateLook(141), 6);
    EXPECT_EQ(*grill::bubblePicture(10), 32);
    for (int mark : {-1, -2, -3, -5, 7, 100}) EXPECT_FALSE(grill::bubblePicture(mark)) << mark;
    EXPECT_FALSE(grill::plateLook(0));
}

// Base prices are plate 8, each meat tried here 10, each vegetable 8. So 11 costs 8 + 10 + 8 = 26
// and 113 costs 8 + 10 + 24 = 42. Cola costs 8 without a plate, and an empty plate or a mark costs
// nothing.
TEST(GrillPrices, PlatesAddTheirItemsTheColaStandsAloneAndUpgradesSetTheUnitPrice) {
    engine::MemoryPrefStore store;
    const struct { int code; int price; } base[] = {
        {1, 18}, {4, 16}, {11, 26}, {113, 42}, {456, 32}, {313, 42}, {10, 8}, {0, 0}, {-1, 0}, {-5, 0}, {7, 0},
    };
    for (const auto& c : base) {
        EXPECT_EQ(grill::productPrice(c.code, grill::currentPrices(store)), c.price) << c.code;
        EXPECT_EQ(grill::basePrice(c.code), c.price) << c.code;
    }
    // A saved price counts only when its level is above 0, so this alone changes nothing. With
    // level 2 the kebab plate becomes 8 + 12 = 20.
    store.setInt("KababPriceLevelPrice", 12);
    EXPECT_EQ(grill::productPrice(1, grill::currentPrices(store)), 18) << "level 0: base price";
    store.setInt("KababPriceLevel", 2);
    EXPECT_EQ(grill::productPrice(1, grill::currentPrices(store)), 20);
    store.setInt("ColaPriceLevel", 1);
    store.setInt("ColaPriceLevelPrice", 11);
    store.setInt("PlatePriceLevel", 1);
    store.setInt("PlatePriceLevelPrice", 9);
    EXPECT_EQ(grill::productPrice(10, grill::currentPrices(store)), 11);
    EXPECT_EQ(grill::productPrice(113, grill::currentPrices(store)), 9 + 12 + 8 + 8 + 8);
}

// A product waits for the latest of its items: 212 needs Koftah and peppers, both from level 4,
// while 113 waits for the tomatoes of level 18. Zero means the code is not offered at all.
TEST(GrillOffers, EachProductIsOfferedOnceAllItsItemsAre) {
    const struct { int code; int from; } cases[] = {
        {1, 1}, {4, 1}, {11, 1}, {10, 1}, {2, 4}, {5, 4}, {12, 4}, {45, 4}, {212, 4},
        {3, 18}, {6, 18}, {13, 18}, {456, 18}, {113, 18}, {0, 0}, {7, 0}, {-1, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(grill::firstLevelOffering(c.code), c.from) << c.code;
    EXPECT_EQ(grill::dispenserFrom("Koftah"), 4);
    EXPECT_EQ(grill::dispenserFrom("TomatoPlate"), 18);
    // Zero here means there from the start, although the kebab product counts as offered from
    // level 1; a name that is no item dispenser gives -1.
    EXPECT_EQ(grill::dispenserFrom("Kebab"), 0);
    EXPECT_EQ(grill::dispenserFrom("Plates"), -1);
}

}  // namespace
