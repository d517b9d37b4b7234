// Plates, cola and grill customers: the plate places and their upgrade, serving a plate or a
// cup to the slot that ordered it, what goes back and what is thrown away, the bill with the
// grill's prices and tips, the random looks, the bubbles, and the grill driver's own keys.
#include <gtest/gtest.h>

#include <set>

#include "core/LevelLayers.h"
#include "engine/Sprite.h"
#include "hummus/CusomerManager.h"
#include "tests/grill/GrillFixture.h"

using namespace fktest;

namespace {

// Tests play the level as a player does: tap a dispenser, carry what it made, then read the
// customer's bubbles and bill. An order is three bubble slots, numbered from 0. A slot with
// nothing to serve holds its own negative mark: -1 in slot 0, -2 in slot 1, -3 in slot 2. So {1,
// -2, -3} is a single plate, and serving it turns the 1 into -1.
class GrillServing : public GrillTest {
protected:
    // A plate on plate place 1 already holding `code`, as if its items had been put on it.
    void plateOf(int code, const std::string& name) {
        // The tap must come first, because it creates the plate that the next line looks up.
        // `name` has to be the one the dispenser gives, and that needs a free plate place.
        tap("Plates");
        comp<MashawiPlates>(name).ProductID = code;
    }
    // A new cola cup; its name.
    std::string pour() {
        tap("Pepsi");
        // The dispenser's SpoonMover refers to the cup just poured. Renaming it Cup1, Cup2 and so
        // on lets a test ask later whether this very cup still exists, even after another one is
        // poured.
        engine::SceneObject* cup = comp<PepsiIns>("Pepsi").SpoonMover.get();
        if (!cup) throw std::runtime_error("no cup poured");
        cup->name = "Cup" + std::to_string(++cups_);
        return cup->name;
    }
    int cups_ = 0;
    // Carries the plate to just below customer i (plate y + 2 is the customer's y).
    void serve(const std::string& plate, int i) { carry(at(plate), at("Customer" + std::to_string(i)) - engine::Vec2{0, 2}, 1.0f); }
};

TEST_F(GrillServing, OnePlatePlaceUntilTheUpgradeAndAFreedPlaceTakesTheNextPlate) {
    grill();
    tap("Plates");
    EXPECT_EQ(at("Plate (1)"), kPlatePlaces[0]);
    EXPECT_EQ(comp<MashawiIns>("Plates").InstanAudio.get()->playCount(), 1);
    // With the only place taken, this tap makes no plate and uses up no number: after the first
    // plate is thrown away the next one is "Plate (2)", not "Plate (3)".
    tap("Plates");
    EXPECT_FALSE(exists("Plate (2)")) << "PlateLevel 0: one place";
    carry(at("Plate (1)"), kTrash, 1.0f);
    EXPECT_FALSE(exists("Plate (1)"));
    tap("Plates");
    EXPECT_EQ(at("Plate (2)"), kPlatePlaces[0]);

    for (int level = 1; level <= 3; ++level) {
        prefs.setInt("PlateLevel", level);
        grill();
        // Five taps are more than any upgrade allows. Level 1 leaves plates 1 and 2, level 3
        // leaves plates 1 to 4, and the fifth never appears. Numbering starts again at 1 with each
        // grill().
        for (int i = 0; i < 5; ++i) tap("Plates");
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(exists("Plate (" + std::to_string(n) + ")"), n <= level + 1) << level << " " << n;
        EXPECT_EQ(obj("Plate4Place").getComponent<MashawiPlateAva4>()->locked, level < 3);
    }
}

TEST_F(GrillServing, APlateFillsTheFirstOpenSlotThatOrderedItAndOtherwiseGoesBack) {
    // Code 10 is a cola, so customer 1 wants a cola and plate 11, while customer 2 wants plate 1
    // only. Plate 11 therefore has to pass over slot 0 and fill slot 1.
    grill({{{10, 11, -3}}, {{1, -2, -3}}});
    untilSeated(2);
    plateOf(11, "Plate (1)");
    serve("Plate (1)", 2);
    EXPECT_EQ(at("Plate (1)"), kPlatePlaces[0]) << "customer 2 ordered 1: back to its place";
    EXPECT_EQ(bubble(2, 0), 1);
    serve("Plate (1)", 1);
    EXPECT_FALSE(exists("Plate (1)"));
    EXPECT_EQ(bubble(1, 1), -2);
    EXPECT_EQ(bubble(1, 0), 10);
    EXPECT_EQ(cust(1).totalPrice, 26);
    frames(2);
    EXPECT_TRUE(comp<MashawiPlateAva>("Plate1Place").isAva) << "free at the next physics step";
}

TEST_F(GrillServing, ARefusedPlateOrCupShowsACrossOverTheCustomerAndAPutBackShowsNothing) {
    struct Case {
        const char* what;
        int code;  // 10: a cola cup
        bool onCustomer, served;
        int crosses;
    };
    const Case cases[] = {
        {"the plate ordered", 1, true, true, 0},
        {"a plate nobody ordered", 11, true, false, 1},
        {"a cup nobody ordered", grill::kCola, true, false, 1},
        {"a plate put back on the counter", 11, false, false, 0},
        {"a cup let go on the floor", grill::kCola, false, false, 0},
    };
    // Each case starts afresh, so the crosses and sound plays counted below belong to that case
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshStart();
        grill({{{1, -2, -3}}});
        untilSeated();
        const bool cup = c.code == grill::kCola;
        std::string name = "Plate (1)";
        if (cup) name = pour();
        else plateOf(c.code, name);
        const engine::Vec2 home = at(name);
        if (c.onCustomer) serve(name, 1);
        else carry(home, {0, -4}, 1.0f);
        frames(1);
        const auto& refused = comp<core::RefusedDrop>(core::RefusedDrop::kObjectName);
        EXPECT_EQ(crosses(), c.crosses);
        EXPECT_EQ(refused.sound->playCount(), c.crosses);
        EXPECT_EQ(bubble(1, 0), c.served ? -1 : 1);
        // Cups and plates differ here: a cup is gone wherever it is let go, served or not, while a
        // plate disappears only when served and otherwise returns to its place.
        if (c.served || cup) EXPECT_FALSE(exists(name));
        else EXPECT_EQ(at(name), home) << "a plate goes back to its place";
        if (c.crosses) EXPECT_NEAR(at(core::RefusedDrop::kObjectName).x, at("Customer1").x, 0.35f);
    }
}

TEST_F(GrillServing, TwoPlatesOfTheSameContentFillTwoSlots) {
    grill({{{11, 11, -3}}});
    untilSeated();
    plateOf(11, "Plate (1)");
    serve("Plate (1)", 1);
    // The plate place is free again only after a physics step. Without these frames the next tap
    // could find it still taken, and plateOf would have no "Plate (2)" to fill.
    frames(2);
    plateOf(11, "Plate (2)");
    serve("Plate (2)", 1);
    EXPECT_EQ(bubble(1, 0), -1);
    EXPECT_EQ(bubble(1, 1), -2);
}

TEST_F(GrillServing, AColaCupIsServedToTheSlotThatOrderedColaAndThrownAwayAnywhereElse) {
    grill({{{1, -2, 10}}});
    untilSeated();
    const std::string first = pour();
    EXPECT_EQ(at(first), engine::Vec2(-9.2f, -1.5f));
    carry(at(first), {0, 0}, 1.0f);
    EXPECT_FALSE(exists(first)) << "a cup released on the floor is gone";
    const std::string second = pour();
    // One sound for each pour: the cup lost on the floor and this one.
    EXPECT_EQ(comp<PepsiIns>("Pepsi").SpoonMoveAudio.get()->playCount(), 2);
    serve(second, 1);
    EXPECT_FALSE(exists(second));
    EXPECT_EQ(bubble(1, 2), -3);
    EXPECT_EQ(cust(1).totalPrice, 8);
}

TEST_F(GrillServing, APlateSwellsWhilePressedOrTouched) {
    grill();
    tap("Plates");
    engine::SceneObject& plate = obj("Plate (1)");
    press(plate.position());
    EXPECT_NEAR(plate.localScale().x, 1.1f, 1e-5f);
    // Held, it rises over the HUD along the counter; let go, it lies among the kitchen's sprites.
    const auto* picture = plate.getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(plate.order, core::layers::kHeldProduct);
    EXPECT_TRUE(picture->drawWithUi);
    release();
    EXPECT_NEAR(plate.localScale().x, 1.0f, 1e-5f);
    EXPECT_EQ(plate.order, core::layers::kRestingProduct);
    EXPECT_FALSE(picture->drawWithUi);
    tap("Kebab");
    seconds(12.0f);
    press(at("Track1 (1)"));
    // The skewer is held over the plate but not let go, so this checks the touch alone. The plate
    // swells as it does under a press, and the static fields name the touched plate and the kind
    // of thing touching it.
    moveTo(plate.position() - engine::Vec2{0, 0.5f});
    frames(2);
    EXPECT_NEAR(plate.localScale().x, 1.1f, 1e-5f) << "touched by the skewer";
    EXPECT_EQ(MashawiPlates::objectName, "Plate (1)");
    EXPECT_EQ(MashawiPlates::typeOfMover, 1);
    // The skewer leaves the plate before the release, so it is not dropped on it.
    moveTo({0, 6});
    frames(2);
    EXPECT_NEAR(plate.localScale().x, 1.0f, 1e-5f);
    release();
}

// Bills of the menu's examples: a full order with cola and a tip; a lost customer with one plate.
TEST_F(GrillServing, TheBillUsesTheGrillPricesAndTheTipAndALostCustomerPaysWhatItGot) {
    prefs.setInt("MashawiTips", 4);
    // The third customer keeps the level going, so the last pile is not collected at its end.
    grill({{{113, 10, -3}}, {{1, 11, -3}, 20.0f}, {{1, -2, -3}, 100.0f}});
    untilSeated(2);
    EXPECT_EQ(MashawiRestaurantCustomer::tips, 4);
    plateOf(113, "Plate (1)");
    serve("Plate (1)", 1);
    serve(pour(), 1);
    frames(2);
    // Plate 113 costs 42 and the cola 8, which makes 50. The tip of 4 is counted apart, and the
    // pile on the counter holds both, 54.
    EXPECT_EQ(core::LevelCounters::todayIncome, 50);
    EXPECT_EQ(core::LevelCounters::todayTips, 4);
    EXPECT_EQ(core::LevelCounters::todayTotalIncome, 54);
    const CheckMoney& pile = comp<CheckMoney>("Coins(Clone)");
    EXPECT_EQ(pile.totalMoney, 54);
    EXPECT_EQ(pile.totalExp, 10);
    EXPECT_EQ(MashawiCustomerManager::servedCustomers, 1);
    EXPECT_EQ(CusomerManager::servedCustomers, 0) << "the hummus counters are never touched";

    frames(2);
    plateOf(1, "Plate (2)");
    serve("Plate (2)", 2);
    // Both piles have the same object name, so the first must be gone before the second customer
    // pays, or the lookups below could find the old 54 instead of the new 18.
    world.destroy(obj("Coins(Clone)"));
    frames(1);
    // Longer than the second customer's patience of 20 seconds and far shorter than the third's
    // 100, so exactly one customer is lost. It pays 18 for its one plate and adds no tip: the
    // total rises by the same 18 as the income.
    seconds(26.0f);
    EXPECT_EQ(MashawiCustomerManager::lostCustomers, 1);
    EXPECT_EQ(core::LevelCounters::todayIncome, 50 + 18);
    EXPECT_EQ(core::LevelCounters::todayTotalIncome, 54 + 18);
    EXPECT_EQ(comp<CheckMoney>("Coins(Clone)").totalMoney, 18);
    EXPECT_EQ(comp<CheckMoney>("Coins(Clone)").totalExp, 3);
}

TEST_F(GrillServing, EveryLookIsPickedWithItsGenderAndMoodPictures) {
    std::vector<Customer> many(120, Customer{{1, -2, -3}});
    prefs.setFloat("MashawiCusTime", 5.0f);
    grill(many);
    // A set keeps each name once, so its size is the number of different looks among the 120
    // customers.
    std::set<std::string> looks;
    for (int i = 1; i <= 120; ++i) {
        const MashawiRestaurantCustomer& c = cust(i);
        looks.insert(c.CusName);
        // The look's name carries everything else: "m1H" would give a male with initial "m", the
        // okay picture "m1H1" and the sad picture "m1H2".
        EXPECT_EQ(c.isMale, c.CusName[0] == 'm') << c.CusName;
        EXPECT_EQ(c.CusInitials, c.CusName.substr(0, 1));
        EXPECT_EQ(c.Okay, c.CusName + "1");
        EXPECT_EQ(c.Sad, c.CusName + "2");
        EXPECT_FLOAT_EQ(c.baseTime, 35.0f);
    }
    EXPECT_EQ(looks.size(), 19u);
    EXPECT_EQ(looks.count("m9H"), 0u);
    frames(1);
    EXPECT_EQ(obj("Customer1").getComponent<engine::SpriteRenderer>()->sprite, cust(1).Happy);
}

TEST_F(GrillServing, BubblesShowTheirProductOnlyInTheGrillAndKeepTheirPictureOnMarks) {
    // Here 0 is a real order, the empty plate, which is why a finished slot needs a negative mark
    // and cannot simply be set to 0. The picture numbers are not the product codes: 10 shows
    // Bubble32.
    grill({{{0, 10, 313}}});
    untilSeated();
    frames(2);  // the bubbles appear in the frame after sitting down and show from the next
    auto look = [&](int k) { return obj("Customer1").child(k)->getComponent<engine::SpriteRenderer>()->sprite; };
    EXPECT_EQ(look(0), "Bubble0");
    EXPECT_EQ(look(1), "Bubble32");
    EXPECT_EQ(look(2), "Bubble29");
    itemsProductID& b = *obj("Customer1").child(2)->getComponent<itemsProductID>();
    b.ProductID = -3;
    frames(1);
    EXPECT_EQ(look(2), "Bubble29");
    // Product 1 would normally change the picture, but with another restaurant's name the bubble
    // leaves it alone.
    b.RestName = "Falafel";
    b.ProductID = 1;
    frames(1);
    EXPECT_EQ(look(2), "Bubble29");
    // An empty plate ordered is worth nothing.
    plateOf(0, "Plate (1)");
    serve("Plate (1)", 1);
    EXPECT_EQ(bubble(1, 0), -1);
    EXPECT_EQ(cust(1).totalPrice, 0);
}

TEST_F(GrillServing, TheGrillDriverRecordsTheGrillsKeysOnly) {
    const struct { int level; bool unlocks; } cases[] = {{3, true}, {40, false}};
    for (const auto& c : cases) {
        // Clears what the level 3 case saved, so the zeros expected for level 40 cannot be hidden
        // by old keys.
        prefs.deleteAll();
        grill({{{1, -2, -3}}}, "MashawiRestLevel" + std::to_string(c.level));
        // Nobody is really served: the star and the served count are written directly. One served
        // customer in a level of one is enough for the driver to end it within the next frames.
        core::LevelCounters::score = 1;
        MashawiCustomerManager::servedCustomers = 1;
        frames(2);
        const std::string next = "MashawiRestLevel" + std::to_string(c.level + 1);
        EXPECT_EQ(prefs.getInt("MashawiRestLevel" + std::to_string(c.level) + "_score"), 1);
        EXPECT_EQ(prefs.getInt(next), c.unlocks ? 1 : 0) << c.level;
        EXPECT_EQ(prefs.getInt("MashawiRestLevelLastUnlocked"), c.unlocks ? c.level + 1 : 0) << c.level;
        EXPECT_FALSE(prefs.hasKey("HummusRestLevelLastUnlocked"));
        EXPECT_TRUE(obj("FinishScreen").activeSelf());
    }
}

TEST_F(GrillServing, TwoCustomersAreSeatedOnSeatsOneAndTwoWhenSeatingOpens) {
    grill({{{1, -2, -3}}, {{4, -2, -3}}}, "MashawiRestLevel1");
    EXPECT_EQ(MashawiCustomerManager::NumberofCustomers, 2);
    // Sixty frames are the first second, and seating is still closed at its end. The very next
    // frame seats both customers at once, in list order.
    frames(60);
    EXPECT_EQ(cust(1).seatNumber, 0);
    frames(1);
    EXPECT_EQ(cust(1).seatNumber, 1);
    EXPECT_EQ(cust(2).seatNumber, 2);
    untilSeated(2);
    frames(1);
    // The count began at 2 and is 0 once both have sat down, so it does not tell how many
    // customers the level has.
    EXPECT_EQ(MashawiCustomerManager::NumberofCustomers, 0);
}

}  // namespace
