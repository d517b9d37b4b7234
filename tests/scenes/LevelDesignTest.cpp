// Level designs: the 40 built-in ones, errors that name the file and the field, and the level
// scenes they build.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <vector>

#include "engine/Resources.h"
#include "grill/GrillOffers.h"
#include "hummus/KitchenUnlocks.h"
#include "scenes/LevelScenes.h"
#include "scenes/LevelDesign.h"
#include "tests/hummus/HummusLevelFixture.h"

namespace {

// A restaurant's 40 built-in designs, in order; each loads (which checks every order against what
// the kitchen offers at that level), names its restaurant and level, and has at least as many
// customers as the level before.
std::vector<levels::LevelDesign> builtInDesigns(const std::string& restaurant) {
    // Filled in level order, which the callers rely on: the grill test takes the first design that
    // orders a dish as the lowest level.
    std::vector<levels::LevelDesign> designs;
    for (int level = 1; level <= levels::kMaxLevel; ++level) {
        levels::LevelDesign d;
        std::string error;
        const std::string file = engine::assetFile(levels::builtInDesignFile(restaurant, level));
        // The first file that fails to load ends the list, so a caller may get fewer than 40
        // designs, with the failure already recorded.
        if (!levels::loadLevelDesign(file, d, error)) {
            ADD_FAILURE() << error;
            return designs;
        }
        EXPECT_EQ(d.level, level);
        EXPECT_EQ(d.restaurant, restaurant);
        // Compared before the push, while back() is still the level before and d has not been
        // moved from. Equal counts pass, so a level may repeat the size of the last one.
        if (!designs.empty()) EXPECT_GE(d.customers.size(), designs.back().customers.size()) << level;
        designs.push_back(std::move(d));
    }
    return designs;
}

// The goal may be at most what the customers pay at base prices, with nothing added for tips or
// upgrades. Codes below 0 fill empty places in an order and bring no money: {1, 16, -3} counts
// products 1 and 16.
TEST(LevelDesigns, EveryBuiltInHummusLevelLoadsAndGrows) {
    for (const auto& d : builtInDesigns("HummusRestLevel")) {
        int income = 0;
        for (const auto& c : d.customers)
            for (int p : c.order)
                if (p >= 0) income += menu::basePrice(p);
        EXPECT_LE(d.moneyGoal, income) << "level " << d.level << ": three stars must be reachable";
    }
}

// Every grill dish is ordered in the level it opens or the two after, so a player meets each new
// plate while it is new.
TEST(LevelDesigns, EveryBuiltInGrillLevelLoadsAndOrdersEachDishSoonAfterItOpens) {
    const auto designs = builtInDesigns("MashawiRestLevel");
    // Stops here on a short list, since dishes of the missing levels would otherwise be reported
    // as never ordered.
    ASSERT_EQ(designs.size(), static_cast<size_t>(levels::kMaxLevel));
    std::map<int, int> firstOrdered;  // plate code -> first level ordering it
    // try_emplace leaves an entry that is already there, so the first level to order a code stays.
    // Codes that are not plates may get in too, which does no harm because the map is read by
    // plate code.
    for (const auto& d : designs)
        for (const auto& c : d.customers)
            for (int code : c.order) firstOrdered.try_emplace(code, d.level);
    for (const auto& plate : grill::kPlates) {
        const int opens = grill::firstLevelOffering(plate.code);
        ASSERT_TRUE(firstOrdered.contains(plate.code)) << "plate " << plate.code << " is never ordered";
        // A plate that opens at level 5 passes if it is first ordered at level 7 and fails at
        // level 8.
        EXPECT_LE(firstOrdered[plate.code], opens + 2) << "plate " << plate.code << " opens at " << opens;
    }
}

TEST(LevelDesigns, ErrorsNameTheFileAndTheField) {
    // Leaves out patience, gender and the third product to show what fills them: 30 seconds, a
    // woman from the look "w2H", and -3 for the empty place. Product 16 opens at level 4, so this
    // level is the earliest that may order it.
    const std::string good =
        R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":90,"moneyGoal":50,)"
        R"("customers":[{"order":[1,16],"look":"w2H"}]})";
    levels::LevelDesign d;
    std::string error;
    ASSERT_TRUE(levels::parseLevelDesign(good, "good.json", d, error)) << error;
    EXPECT_FALSE(d.customers[0].isMale);
    EXPECT_EQ(d.customers[0].order[2], -3);
    EXPECT_EQ(d.customers[0].patience, 30.0f);

    // Each row pairs a text with words its message must contain. Several rows stop early: the one
    // with level 41 has no clockSeconds either, and its message must still name the level. Places
    // in lists count from 0, so customers[1].order[1] is the second product of the second
    // customer.
    const std::pair<std::string, std::string> bad[] = {
        {"{", "not valid JSON"},
        {"[]", "(top)"},
        {R"({"level":4})", "restaurant: missing"},
        {R"({"restaurant":"Pizza","level":4})", "restaurant"},
        {R"({"restaurant":"HummusRestLevel","level":41})", "level: 41 is out of range"},
        {R"({"restaurant":"HummusRestLevel","level":"4"})", "level: must be a whole number"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":0})", "clockSeconds"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[]})", "customers"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"colour":1})", "colour: unknown field"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[],"look":"m1H"}]})", "customers[0].order"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[1],"look":"m1H"},{"order":[1,26],"look":"m1H"}]})", "customers[1].order[1]: 26 is out of range"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[5],"look":"m1H"}]})", "customers[0].order[0]: product 5 is not offered before level 8"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[1],"look":"m9H"}]})", "customers[0].look"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[1],"look":"m1H","patience":-3}]})", "customers[0].patience"},
        {R"({"restaurant":"HummusRestLevel","level":4,"clockSeconds":9,"moneyGoal":5,"customers":[{"order":[1],"look":"m1H","gender":"x"}]})", "customers[0].gender"},
    };
    for (const auto& [text, field] : bad) {
        // Emptied for each row, so a message left by the row before can't satisfy the checks. The
        // design d is not reset and still holds earlier contents.
        error.clear();
        EXPECT_FALSE(levels::parseLevelDesign(text, "bad.json", d, error)) << text;
        EXPECT_NE(error.find("bad.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(field), std::string::npos) << error;
    }
    // A file that can't be opened fails in the loader, before there is any text to parse, and its
    // message must still carry the path.
    EXPECT_FALSE(levels::loadLevelDesign("/nonexistent/level99.json", d, error));
    EXPECT_NE(error.find("/nonexistent/level99.json"), std::string::npos);
}

TEST(KitchenUnlocks, ProductsOpenWithTheirBowlsAndPiles) {
    // Pairs of product and first level. Product 5 opens at 8, the level named in the parser's
    // message above. 26 is past the last product and gives 0, meaning no level offers it.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {2, 1}, {4, 1}, {25, 1}, {3, 4}, {16, 4},
                                         {20, 4}, {5, 8}, {7, 11}, {6, 12}, {9, 18}, {12, 18},
                                         {11, 20}, {15, 20}, {26, 0}};
    for (const auto& [product, level] : cases)
        EXPECT_EQ(kitchen::firstLevelOffering(product), level) << product;
}

class LevelScenes : public fktest::HummusLevelTest {};

// A hummus level's scene number is the level plus one: level 1 is scene 2, level 7 is scene 8 and
// level 40 is scene 41. The levels must be registered before they can be looked up or loaded by
// name.
TEST_F(LevelScenes, BuiltInLevelsAreScenesTwoToFortyOne) {
    scenes::registerLevelScenes(world);
    EXPECT_EQ(world.sceneNumberOf("HummusRestLevel1"), 2);
    EXPECT_EQ(world.sceneNumberOf("HummusRestLevel40"), 41);
    ASSERT_TRUE(world.loadScene("HummusRestLevel7"));
    EXPECT_EQ(world.sceneNumber(), 8);
    EXPECT_EQ(driver().CurrentLevel, 7);
    // FinishScreen is in this list although it starts switched off, so findAny has to reach
    // inactive objects as well.
    for (const char* name : {"Seat1", "Seat2", "Seat3", "Seat4", "Image (1)", "CusomerManager",
                             "Customer1", "FinishScreen", "LevelUpPanel", "Coins"})
        EXPECT_NE(world.findAny(name), nullptr) << name;
    EXPECT_EQ(world.find("Coins")->getComponent<CheckMoney>(), nullptr)
        << "the cash pile is a template; the Coins found is the goal bar";
    EXPECT_EQ(obj("Customer1").childCount(), 7);  // bubbles, patience bar, target glow, hearts, sparkle
    EXPECT_FALSE(obj("FinishScreen").activeSelf());
}

// The design differs from the default look of a level in each field checked below, so the values
// can be traced to the file. Product 6 opens at level 12, which makes it just allowed here.
TEST_F(LevelScenes, ADesignFileLoadsInPlaceOfTheBuiltInOne) {
    // The inner block closes the stream before the file is loaded; without it the text could still
    // be in the buffer and the loader would read an empty file.
    const std::string file = ::testing::TempDir() + "level12.json";
    {
        std::ofstream out(file);
        out << R"({"restaurant":"HummusRestLevel","level":12,"clockSeconds":50,"moneyGoal":20,)"
               R"("customers":[{"order":[6,25],"look":"w5H"},{"order":[0],"look":"m2H"}]})";
    }
    std::string error;
    ASSERT_TRUE(scenes::loadDesignScene(world, file, error)) << error;
    EXPECT_EQ(world.sceneName(), "HummusRestLevel12");
    // Level 12 gets scene number 13, the same place the built-in level has.
    EXPECT_EQ(world.sceneNumber(), 13);
    // Customers count from 1 and bubbles from 0. The order [6,25] fills the first two bubbles, and
    // the third holds -3, the mark for an empty place.
    EXPECT_EQ(bubble(1, 0), 6);
    EXPECT_EQ(bubble(1, 2), -3);
    EXPECT_EQ(sprite(1), "w5H");
    EXPECT_FALSE(cust(1).isMale);
    // The file has two customers, so no third one may be left over from a fixed set.
    EXPECT_EQ(world.findAny("Customer3"), nullptr);
    // No frame has run since the load, so the clock still shows the whole clockSeconds of the
    // file.
    EXPECT_FLOAT_EQ(obj("Image (1)").getComponent<ClockCode>()->time, 50);

    EXPECT_FALSE(scenes::loadDesignScene(world, file + ".missing", error));
    EXPECT_EQ(world.sceneName(), "HummusRestLevel12") << "a bad file leaves the scene alone";
}

}  // namespace
