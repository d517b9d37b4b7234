// The kitchen stations: bowls and places unlocked by progress and upgrades, the bread piles,
// the fryer and the tea stove with its pots.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Collider.h"
#include "engine/Sprite.h"
#include "hummus/FalafelProcessor.h"
#include "hummus/TeaMover.h"
#include "hummus/TeaPot.h"
#include "tests/hummus/KitchenFixture.h"

using engine::Vec2;

namespace {

// Plays the kitchen scene through simulated presses, drags and elapsed time, then reads the
// stations' components, pictures and positions. Progress and upgrade levels come from preferences,
// so each scenario stores them first and builds the kitchen afterwards; tests that loop over
// several scenarios call freshStart before each one. Bread, portions and cups are found by their
// copy names or through the handle held by the station that made them. The timed tests look just
// before and just after a deadline, so shifting a wait by a few tenths of a second can put a check
// on the wrong side. The tea tests build on the same fixture and add access to the cup of a given
// pot.
class KitchenStations : public fktest::KitchenTest {
protected:
    // Stores the preferences before the scene is built, then runs one frame, so that the checks
    // see stations that have already updated once.
    void kitchenWith(std::initializer_list<std::pair<const char*, int>> keys) {
        for (auto [k, v] : keys) prefs.setInt(k, v);
        kitchen();
        frames(1);
    }
    // First, second and third places have three separate component types, so the caller has to
    // name the type that belongs to the place: Pita1Place goes with placeAvailability, Pita2Place
    // with placeAvailability2.
    template <class Place>
    bool locked(std::string_view name) {
        return comp<Place>(name).locked;
    }
    // Walks the whole world because all portions share one copy name, which a lookup by name could
    // not count. Objects already marked as destroyed are left out, so a used portion does not
    // count.
    int portions() {
        std::vector<engine::SceneObject*> all;
        int n = 0;
        world.forEachObject([&](engine::SceneObject& o) {
            if (o.name == "FalafelPortion(Clone)" && !o.isDestroyed()) ++n;
        });
        return n;
    }
};

TEST_F(KitchenStations, BowlsUnlockWithTheLevelReachedAndShowTheirPicture) {
    const std::pair<const char*, int> bowls[] = {{"Hummus", 0},       {"FoolBowl", 4}, {"RegularSalad", 8},
                                                 {"TahiniSalad", 11}, {"HotSauce", 12}, {"ChickPea", 20},
                                                 {"Mint", 20},        {"Sour", 20}};
    // The levels lie on both sides of each threshold: 3 and 4 for FoolBowl, 7 and 8 for
    // RegularSalad, 11 and 12 for HotSauce, 19 and 20 for the last three. At 11, for example,
    // TahiniSalad is open and HotSauce is still closed.
    for (int reached : {0, 3, 4, 7, 8, 11, 12, 19, 20, 40}) {
        freshStart();
        kitchenWith({{"HummusRestLevelLastUnlocked", reached}});
        for (auto [name, from] : bowls) {
            SCOPED_TRACE(std::string(name) + " at level " + std::to_string(reached));
            const auto& bowl = comp<hummusBowl>(name);
            EXPECT_EQ(bowl.unlocked, reached >= from);
            const std::string& shown = comp<engine::SpriteRenderer>(name).sprite;
            // Being locked wins over the kind of bowl; once open, a side bowl shows itself with
            // its spoon and any other bowl its original picture.
            EXPECT_EQ(shown, !bowl.unlocked ? bowl.locked : bowl.isSides ? bowl.withSpoon : bowl.OriginalSprite);
            press(at(name));
            // Looked up while the pointer is still down. The expected name comes from the bowl's
            // own spoon template plus the suffix that copies get.
            EXPECT_EQ(exists(obj(name).getComponent<hummusBowl>()->Spoon->name + "(Clone)"), bowl.unlocked)
                << "only an unlocked bowl gives a spoon";
            release();
        }
    }
}

TEST_F(KitchenStations, PlacesAndPilesUnlockByProgressAndUpgrades) {
    struct Case {
        int reached, regSlots, hamamSlots, contPortions, falafel;
    };
    // Each row mixes level and upgrades. In the third, level 18 opens the container pile, three
    // regular slots open every pita place, two hamam slots leave Hamam3Place locked, and one
    // container portion leaves Cont2Place locked.
    const Case cases[] = {{0, 1, 0, 0, 0}, {4, 2, 1, 0, 1}, {18, 3, 2, 1, 2}, {20, 3, 3, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE("case reached " + std::to_string(c.reached));
        freshStart();
        kitchenWith({{"HummusRestLevelLastUnlocked", c.reached}, {"RegSlots", c.regSlots},
                     {"HamamSlots", c.hamamSlots}, {"ContPortions", c.contPortions}, {"FalafelPlace", c.falafel}});
        EXPECT_FALSE(locked<placeAvailability>("Pita1Place"));
        EXPECT_EQ(locked<placeAvailability2>("Pita2Place"), c.regSlots < 2);
        EXPECT_EQ(locked<placeAvailability3>("Pita3Place"), c.regSlots < 3);
        // The first hamam place is expected to open with the level reached, together with its
        // pile; the second and third follow the slots bought.
        EXPECT_EQ(locked<placeAvailability>("Hamam1Place"), c.reached < 4);
        EXPECT_EQ(locked<placeAvailability2>("Hamam2Place"), c.hamamSlots < 2);
        EXPECT_EQ(locked<placeAvailability3>("Hamam3Place"), c.hamamSlots < 3);
        EXPECT_EQ(locked<placeAvailability2>("Cont2Place"), c.contPortions < 2);
        EXPECT_EQ(locked<placeAvailability3>("Cont3Place"), c.contPortions < 3);
        EXPECT_FALSE(locked<placeAvailability>("Falafel1Place"));
        EXPECT_EQ(locked<placeAvailability2>("Falafel2Place"), c.falafel < 2);
        EXPECT_EQ(locked<placeAvailability3>("Falafel3Place"), c.falafel < 3);
        EXPECT_FALSE(comp<placeAvailability2>("Pita2Place").isAva && c.regSlots < 2) << "a locked place is never free";
        EXPECT_TRUE(comp<instantiateIng>("AllBread").unlocked);
        EXPECT_EQ(comp<instantiateIng>("AllBreadHamam").unlocked, c.reached >= 4);
        EXPECT_EQ(comp<instantiateIng>("HummusContainer").unlocked, c.reached >= 18);
        EXPECT_EQ(comp<engine::SpriteRenderer>("Pita2Place").enabled, c.regSlots < 2)
            << "the locked picture shows only on a locked place";
    }
}

TEST_F(KitchenStations, APileMakesOneProductAPressOnTheFirstFreePlace) {
    // Three slots open all the pita places, so the first three presses have somewhere to go and
    // the fourth does not.
    kitchenWith({{"RegSlots", 3}});
    for (int i = 0; i < 4; ++i) tap("AllBread");
    EXPECT_EQ(instantiateIng::number, 3) << "the fourth press finds no free place";
    EXPECT_FALSE(exists("Track1 (4)"));
    const char* places[] = {"Pita1Place", "Pita2Place", "Pita3Place"};
    // The size belongs to the place, not to the product's number: a third bread put on Pita2Place
    // gets 0.85, as the next test shows.
    const float scales[] = {1.0f, 0.85f, 0.75f};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "Track1 (" + std::to_string(k + 1) + ")";
        EXPECT_EQ(at(name), at(places[k]));
        EXPECT_FLOAT_EQ(obj(name).localScale().x, scales[k]);
        EXPECT_EQ(comp<detectCollHummusRest>(name).ProductID, 0);
    }
    // Four presses but three sounds: a press that makes nothing stays silent.
    EXPECT_EQ(comp<engine::AudioSource>("AllBread").playCount(), 3);
}

TEST_F(KitchenStations, APlaceIsFreedWithinOnePhysicsStepOfTheHandOverAndFilledByTheNextPress) {
    prefs.setInt("RegSlots", 2);
    level({customer(0, 0)});  // still waiting afterwards: the level goes on
    untilSeated();
    tap("AllBread");
    tap("AllBread");
    const Vec2 seat = at("Customer1");
    // Hands the second bread over and leaves the first lying, so that one place becomes free while
    // its neighbour must stay taken.
    carry(at("Track1 (2)"), seat, seat + Vec2{0, 0.7f}, 1.0f);
    ASSERT_FALSE(exists("Track1 (2)"));
    // A longer frame would also accept a place that is freed several steps late.
    world.frame(0.02f);  // exactly one physics step
    EXPECT_TRUE(comp<placeAvailability2>("Pita2Place").isAva);
    EXPECT_FALSE(comp<placeAvailability>("Pita1Place").isAva);
    tap("AllBread");
    // Numbering goes on after a product has gone, so the new bread is number 3 although it lies on
    // the second place.
    EXPECT_EQ(at("Track1 (3)"), at("Pita2Place"));
    EXPECT_FLOAT_EQ(obj("Track1 (3)").localScale().x, 0.85f);
}

TEST_F(KitchenStations, TheFryerFriesForItsLevelsTimeAndIgnoresPressesWhileFrying) {
    // Level 7 lies beyond the upgrades listed before it and is expected to fry for 10 seconds, as
    // level 0 does.
    const std::pair<int, float> levels[] = {{0, 10}, {1, 9}, {2, 7}, {3, 4}, {7, 10}};
    for (auto [level, seconds_] : levels) {
        SCOPED_TRACE("fryer level " + std::to_string(level));
        freshStart();
        kitchenWith({{"FalafelPlace", level}});
        tap("FalafelFryer");
        EXPECT_TRUE(comp<FalafelProcessor>("FalafelFryer").isCooking);
        seconds(seconds_ / 2);
        tap("FalafelFryer");  // ignored: neither restarts nor extends the frying
        // At level 3 the waits add up to 2 + 1.85 = 3.85 seconds, just short of 4, and the next
        // 0.2 brings them to 4.05. Had the press halfway restarted the frying, it would end at
        // about 6 and the check for a portion would fail.
        seconds(seconds_ / 2 - 0.15f);
        EXPECT_EQ(portions(), 0);
        EXPECT_EQ(comp<engine::SpriteRenderer>("FalafelFryer").sprite, "Hummus/FryerCooking");
        seconds(0.2f);
        EXPECT_GE(portions(), 1);
        EXPECT_FALSE(comp<FalafelProcessor>("FalafelFryer").isCooking);
        EXPECT_EQ(comp<engine::SpriteRenderer>("FalafelFryer").sprite, "Hummus/FryerEmpty");
        seconds(seconds_ + 1);
        // Level 0 still fills one place and level 7 no more than three, hence the clamp. The wait
        // before this is longer than a whole frying, so a late extra portion would be counted.
        EXPECT_EQ(portions(), std::clamp(level, 1, 3)) << "one frying only, one portion a place";
    }
}

TEST_F(KitchenStations, OneFryingFillsEveryFreeUnlockedPlaceAndNothingWhenAllAreFull) {
    kitchenWith({{"FalafelPlace", 2}});
    tap("FalafelFryer");
    seconds(7.1f);
    EXPECT_EQ(portions(), 2) << "place 3 is locked";
    // The fryer's second handle must point at the portion lying on the second place.
    EXPECT_EQ(at(comp<FalafelProcessor>("FalafelFryer").PlaceHolderObject2), at("Falafel2Place"));
    tap("FalafelFryer");
    // Both open places are still full, so the frying runs its whole time and the count stays at 2.
    seconds(7.1f);
    EXPECT_EQ(portions(), 2) << "a frying with no free place makes nothing";

    // A portion used frees its place for the next frying.
    tap("AllBread");
    const Vec2 p = at("Track1 (1)");
    // Takes the portion from the first place only; the one on the second stays, which is why the
    // count drops to 1 and the next frying brings it back to 2.
    carry(at("Falafel1Place"), p, p + Vec2{0, 0.7f}, 1.5f);
    frames(2);
    EXPECT_EQ(portions(), 1);
    EXPECT_TRUE(comp<placeAvailability>("Falafel1Place").isAva);
    tap("FalafelFryer");
    seconds(7.1f);
    EXPECT_EQ(portions(), 2);
}

// Cups keep their copy names ("TeaCup(Clone)", the same for every pot): each pot's own handle
// tells them apart.
class KitchenTea : public KitchenStations {
protected:
    // Null once the pot's cup is gone. The handle is read anew on each call, so after a new brew
    // the result is the new cup.
    engine::SceneObject* cupObject(int pot) { return comp<TeaPot>("TeaPot" + std::to_string(pot)).TeaCup.get(); }
    bool cupOn(int pot) { return cupObject(pot) != nullptr; }
    // Needs a cup on the pot: it dereferences the handle without a check, so call it only where
    // cupOn(pot) holds.
    detectCollHummusRest& cup(int pot) { return *cupObject(pot)->getComponent<detectCollHummusRest>(); }
    // Tries to drag the cup of `pot` away; true if it moved.
    bool cupMoves(int pot) {
        engine::SceneObject* c = cupObject(pot);
        const Vec2 home = c->position();
        press(home);
        moveTo(home + Vec2{0, -3}, 3);
        // Compared before the release, since letting go can move the cup again.
        const bool moved = c->position() != home;
        release();
        return moved;
    }
};

TEST_F(KitchenTea, AtLevelZeroOnlyATapBrewsFullAtFifteenTakeableAtSixteen) {
    kitchenWith({{"TeaCups", 0}});
    seconds(5);
    EXPECT_FALSE(cupOn(1));
    EXPECT_FALSE(exists("TeaPot2")) << "a locked pot goes";
    EXPECT_FALSE(exists("TeaPot3"));
    tap("TeaPot1");
    ASSERT_TRUE(cupOn(1));
    // A reference identifies the very cup; a name could not, because a replacement would be called
    // the same.
    const engine::ObjectRef first = comp<TeaPot>("TeaPot1").TeaCup;
    tap("TeaPot1");  // brewing: nothing new
    EXPECT_TRUE(comp<TeaPot>("TeaPot1").TeaCup == first);
    // Counted from the tap, the checks fall at about 14.8 seconds (empty), 15.1 (full but locked)
    // and 16 (takeable).
    seconds(14.8f);
    EXPECT_EQ(cup(1).rend->sprite, "Hummus/CupEmpty");
    seconds(0.3f);
    EXPECT_EQ(cup(1).rend->sprite, "Hummus/Product25");
    EXPECT_FALSE(cupMoves(1)) << "still locked";
    seconds(0.9f);
    EXPECT_TRUE(cupMoves(1));
    EXPECT_EQ(cup(1).ProductID, 25);
}

TEST_F(KitchenTea, UpgradedStovesBrewByThemselves) {
    struct Case {
        int level;
        int pots;
        float brewing;
    };
    for (const Case c : {Case{1, 1, 9}, Case{2, 2, 8}, Case{3, 3, 4}}) {
        SCOPED_TRACE("stove level " + std::to_string(c.level));
        freshStart();
        prefs.setInt("TeaCups", c.level);
        kitchen();
        // Pots above the stove's level must be gone after this one step, before the first cup
        // appears.
        world.frame(0.02f);  // the first physics step
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(exists("TeaPot" + std::to_string(k)), k <= c.pots);
        // A self-brewing pot sets out its first cup after about 2 seconds: none at 1.9, one at
        // 2.1.
        seconds(1.9f);
        for (int k = 1; k <= c.pots; ++k) EXPECT_FALSE(cupOn(k));
        seconds(0.2f);
        for (int k = 1; k <= c.pots; ++k) EXPECT_TRUE(cupOn(k)) << "pot " << k;
        // Brewing counts from the cup's appearance. At level 3 that is 2 + 4 = 6 seconds, so the
        // checks fall at 5.9 (empty), 6.2 (full) and 7.2 (takeable).
        seconds(c.brewing - 0.2f);
        EXPECT_EQ(cup(1).rend->sprite, "Hummus/CupEmpty");
        seconds(0.3f);
        EXPECT_EQ(cup(1).rend->sprite, "Hummus/Product25");
        seconds(1.0f);
        for (int k = 1; k <= c.pots; ++k) EXPECT_TRUE(cupMoves(k)) << "pot " << k;
        // Once its cup is gone the pot brews the next one by itself.
        const engine::ObjectRef old = comp<TeaPot>("TeaPot1").TeaCup;
        seconds(1.0f);  // pouring ends
        drag(old->position(), at("Trash") - Vec2{0, 1.5f});
        // The replacement has only a tenth of a second to appear; the 2 second wait applies to the
        // first cup alone.
        seconds(0.1f);
        EXPECT_TRUE(cupOn(1));
        EXPECT_FALSE(comp<TeaPot>("TeaPot1").TeaCup == old);
    }
}

// A pot decides on creation whether it brews by itself; it asks the stove for its level then,
// so it does not matter which of the two the scene creates first.
TEST_F(KitchenTea, APotMadeBeforeItsStoveStillBrewsByItself) {
    prefs.setInt("TeaCups", 3);
    TeaPot* pot = nullptr;
    scene([&](engine::World& w) {
        auto& place = w.createObject("TeaPot1Place");
        auto* p = place.addComponent<placeAvailability>();
        auto& cupTemplate = w.createTemplate("Cup");
        cupTemplate.addComponent<engine::SpriteRenderer>("Hummus/CupEmpty");
        cupTemplate.addComponent<detectCollHummusRest>()->isTea = true;
        auto& potObject = w.createObject("TeaPot1");
        potObject.addComponent<engine::SpriteRenderer>("Hummus/TeaPot");
        pot = potObject.addComponent<TeaPot>();
        pot->Cup = cupTemplate.ref();
        pot->firstPlace = place.ref();
        // The pot and the stove share this one place component, so both see the same state of the
        // first place.
        pot->firstPlaceC = p;
        auto& stoveObject = w.createObject("TeaStove");
        stoveObject.addComponent<engine::SpriteRenderer>("Hummus/TeaStove1");
        auto* stove = stoveObject.addComponent<TeaStove>();
        stove->firstTeaPot = p;
        stove->SecondTeaPot = w.createObject("TeaPot2Place").addComponent<placeAvailability>();
        stove->ThirdTeaPot = w.createObject("TeaPot3Place").addComponent<placeAvailability>();
        // Linked last, once both components exist: while the pot was being added it had no stove
        // to ask.
        pot->TeaPotLevelSet = stove;
    });
    // Just past the 2 seconds after which a self-brewing pot sets out its first cup; nobody taps
    // the pot here.
    seconds(2.1f);
    EXPECT_TRUE(exists("Cup(Clone)"));
}

}  // namespace

namespace {

// The plain cup fills like a served one but always comes back, and goes only into the trash.
TEST_F(KitchenStations, APlainCupFillsUnlocksComesBackAndGoesOnlyIntoTheTrash) {
    prefs.setInt("TeaCups", 2);  // 8 s of brewing
    kitchen([](engine::World& w) {
        auto& cup = w.createObject("PlainCup");
        cup.setPosition({-8, 6});
        cup.addComponent<engine::SpriteRenderer>("Hummus/CupEmpty");
        cup.addComponent<engine::BoxCollider>(Vec2{2.4f, 1.7f});
        cup.addComponent<TeaMover>()->FullCup = "Hummus/CupFull";
    });
    auto& cup = comp<TeaMover>("PlainCup");
    EXPECT_EQ(TeaMover::processTime, 8);
    // The cup is checked at 7.9 seconds (empty), 8.1 (full) and, after one more second, 9.1 (free
    // to move).
    seconds(7.9f);
    EXPECT_EQ(cup.rend->sprite, "Hummus/CupEmpty");
    drag({-8, 6}, {-8, 2});
    EXPECT_EQ(at("PlainCup"), (Vec2{-8, 6})) << "locked: it does not move";
    seconds(0.2f);
    EXPECT_EQ(cup.rend->sprite, "Hummus/CupFull");
    seconds(1.0f);
    press({-8, 6});
    moveTo({-8, 2});
    // A carried cup rides 1.5 above the pointer: pointer at 2, cup at 3.5. The trash is therefore
    // approached with the pointer 1.5 below it.
    EXPECT_EQ(at("PlainCup"), (Vec2{-8, 3.5f}));
    release();
    EXPECT_EQ(at("PlainCup"), (Vec2{-8, 6})) << "it comes back, never handed over";
    press({-8, 6});
    moveTo(at("Trash") - Vec2{0, 1.5f});
    // The pointer stays down during these frames, so the trash has to take the cup without a
    // release.
    frames(2);
    EXPECT_FALSE(exists("PlainCup")) << "held over the trash it goes";
    release();
}

}  // namespace
