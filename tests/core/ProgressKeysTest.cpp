// The saved format's composed keys, typed access, and the console's view of the level state.
#include <gtest/gtest.h>

#include "core/ProgressKeys.h"
#include "core/placeAvailability3.h"
#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "tests/support/TestWorld.h"

namespace {

// Saved progress is found by these exact strings, so a change in how they are joined would leave
// values written under the old names unread. The level number goes in without padding (4 gives
// "Level4", 12 gives "Level12"), level 0 is composed like the others, and only the score key gets
// a suffix.
TEST(ProgressKeys, ComposedKeysArePlainConcatenations) {
    EXPECT_EQ(keys::levelUnlocked(keys::HummusRestaurant, 4).name, "HummusRestLevel4");
    EXPECT_EQ(keys::levelScore(keys::HummusRestaurant, 12).name, "HummusRestLevel12_score");
    EXPECT_EQ(keys::levelScore(keys::MashawiRestaurant, 0).name, "MashawiRestLevel0_score");
    EXPECT_EQ(keys::lastUnlocked(keys::HummusRestaurant).name, "HummusRestLevelLastUnlocked");
}

// A key carries the type of its value, so one pair of read and write serves ints, floats and
// strings. A key that was never written reads as the zero or the empty string of its type, not as
// an error.
TEST(ProgressKeys, TypedReadsAndWritesWithTheirAbsentValues) {
    fktest::TestPrefs store;
    EXPECT_EQ(keys::read(store, keys::TotalGameMoney), 0);
    EXPECT_EQ(keys::read(store, keys::XPPoints), 0.0f);
    EXPECT_EQ(keys::read(store, keys::Language), "");
    // The third argument replaces the usual absent value: nothing has been written for level 3
    // yet, so the 2 passed in comes back.
    EXPECT_EQ(keys::read(store, keys::levelScore(keys::HummusRestaurant, 3), 2), 2);
    keys::write(store, keys::XPPoints, 12.5f);
    keys::write(store, keys::levelScore(keys::HummusRestaurant, 3), 1);
    keys::write(store, keys::Language, "English");
    // These two reads go through the store's own getters with the names spelled out. A write under
    // a wrong name or as a wrong type would show here, while a typed read could repeat the same
    // mistake and still agree.
    EXPECT_EQ(store.getFloat("XPPoints"), 12.5f);
    EXPECT_EQ(store.getInt("HummusRestLevel3_score"), 1);
    EXPECT_EQ(keys::read(store, keys::Language), "English");
}

// Class-wide values are looked up by these strings, spelling included, so renaming one or leaving
// it unregistered fails here.
TEST(LevelState, EveryClassWideValueIsReadableByName) {
    const char* names[] = {
        "CusomerManager.servedCustomers", "CusomerManager.lostCustomers",
        "CusomerManager.NumberofCustomers", "CusomerManager.timeIsOut", "ClockCode.clockTimeOut",
        "CheckMoney.levelComplete", "CheckMoney.passMoney", "CheckMoney.passExp",
        "MoneyCollected.Money", "MoneyCollected.LevelGoal", "MoneyCollected.score",
        "ExpCollected.ExpLvl", "ExpCollected.maxToLevel", "ExpCollected.LvlUpgraded",
        "ExpCollected.moneyGift", "ExpCollected.diamondsGift", "finisScreenNumbers.todayIncome",
        "finisScreenNumbers.todayTips", "finisScreenNumbers.todayTotalIncome",
        "finisScreenNumbers.HappyCustomer", "finisScreenNumbers.SadCustomers",
        "finishIncome.todayIncome", "finishTips.todayTips", "CustomerHummusRest.objectName",
        "CustomerHummusRest.PassedID1", "CustomerHummusRest.PassedID2",
        "CustomerHummusRest.PassedID3", "CustomerHummusRest.objectName2",
        "CustomerHummusRest.isDestroied1", "CustomerHummusRest.isDestroied2",
        "CustomerHummusRest.isDestroied3", "CustomerHummusRest.tips",
        "detectCollHummusRest.CustomerName", "detectCollHummusRest.PassID1",
        "detectCollHummusRest.PassID2", "detectCollHummusRest.PassID3",
        "detectCollHummusRest.toDestroy1", "detectCollHummusRest.toDestroy2",
        "detectCollHummusRest.toDestroy3", "detectCollHummusRest.objectName",
        "detectCollHummusRest.typeOfMover", "detectCollHummusRest.objectName2",
        "detectCollHummusRest.isDestroied", "detectCollHummusRest.isDestroied2",
        "detectCollHummusRest.processTime", "hummusBowl.objectName", "hummusBowl.toDestroy",
        "FalafelMover.objectName", "FalafelMover.toDestroy", "FalafelMover.ProductIDNumber",
        "instantiateIng.number", "TeaStove.processTime2", "TeaMover.processTime"};
    std::string value;
    // Only the success of the lookup is checked, not the value, which depends on the state left by
    // earlier tests. A failure does not stop the loop, so one run reports all the missing names.
    for (const char* name : names) EXPECT_TRUE(engine::readClassValue(name, value)) << name;
}

class Places : public fktest::WorldTest {};

TEST_F(Places, ALockedPlaceShowsItsPictureAndIsNeverFree) {
    // Set while the scene is built, so the checks below can reach the component directly.
    placeAvailability3* place = nullptr;
    scene([&](engine::World& w) {
        engine::SceneObject& o = w.createObject("Seat3");
        o.addComponent<engine::SpriteRenderer>("Hummus/Stool");
        place = o.addComponent<placeAvailability3>();
        place->lockedS = "Hummus/PlaceLocked";
    });
    // Free before it is locked, which shows that the false below comes from the lock.
    EXPECT_TRUE(place->isAva);
    place->locked = true;
    // Setting the flag alone changes nothing yet: the place acts on it when a frame runs.
    frames(1);
    EXPECT_FALSE(place->isAva);
    place->isAva = true;  // someone frees it: still not free next frame
    frames(1);
    EXPECT_FALSE(place->isAva);
    // The renderer began with the stool picture, so finding the lockedS picture on it shows that
    // locking swapped it.
    EXPECT_EQ(world.find("Seat3")->getComponent<engine::SpriteRenderer>()->sprite, "Hummus/PlaceLocked");
}

}  // namespace
