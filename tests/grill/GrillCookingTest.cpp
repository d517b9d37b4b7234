// Grill cooking: the dispensers' places, names, tilts and unlocking, the items' cooking clock
// (cooked, blinking, burned; held time and pick-ups), the steam signal, and putting items on
// plates (a plate that refuses one shows a cross) or in the trash.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "tests/grill/GrillFixture.h"

using namespace fktest;

namespace {

// Drives a kitchen built in code through taps, drags and counted frames, 60 to a second, then
// reads names, positions, pictures, sounds and clocks. The saved levels are set before grill()
// builds the scene, since they decide which dispensers and places are open and how fast items
// cook. The timings rest on one schedule: at meat level 0 a skewer looks cooked at 11.9 s and
// burns at 19 s. The plate tests tell three endings of a drag apart by the item, the plate's
// ProductID and the count of crosses: taken, refused, or just put back.
class GrillCooking : public GrillTest {};

TEST_F(GrillCooking, StickDispensersFillTheFreeMeatPlacesInOrderTiltedAndShareOneCounter) {
    // Both values are needed: 18 unlocks Sheesh, the last dispenser to open, and meat level 3
    // opens all four meat places. With less, one of the four taps would place nothing.
    prefs.setInt("MashawiRestLevelLastUnlocked", 18);
    prefs.setInt("MangalMLevel", 3);
    grill();
    for (const char* d : {"Kebab", "Koftah", "Sheesh", "Kebab"}) tap(d);
    const char* names[] = {"Track1 (1)", "Track1 (2)", "Track1 (3)", "Track1 (4)"};
    const float tilt[] = {-25, -18, -10, 0};
    for (int i = 0; i < 4; ++i) {
        engine::SceneObject& item = obj(names[i]);
        // A skewer lies off its place's centre: the first place at (-8, -3) gives an item at
        // (-8.4, -4). The same point is kept as initialPosition, where an item let go off a plate
        // returns.
        EXPECT_EQ(item.position(), kMeat[i] + engine::Vec2(-0.4f, -1.0f)) << names[i];
        EXPECT_FLOAT_EQ(item.rotation(), tilt[i]) << names[i];
        EXPECT_EQ(item.getComponent<destroyMet>()->place, i + 1);
        EXPECT_EQ(item.getComponent<destroyMet>()->initialPosition, item.position());
    }
    EXPECT_EQ(obj("Track1 (2)").tag, "Koftah");
    // The counter belongs to the class, so the three stick dispensers number their items in one
    // run: Kebab makes 1 and 4, Koftah 2, Sheesh 3.
    EXPECT_EQ(MashawiInsStick::number, 4);
    tap("Sheesh");
    EXPECT_FALSE(exists("Track1 (5)")) << "no free meat place";
    // Sheesh was tapped twice but placed one skewer, so a press that finds no free place must stay
    // silent.
    EXPECT_EQ(comp<MashawiInsStick>("Sheesh").InstanAudio.get()->playCount(), 1);
}

TEST_F(GrillCooking, PlacesOpenWithTheGrillLevelsAndALockedPlaceTakesNothing) {
    // The fixture builds places 2 to 4 locked, so a place found open here was opened by the saved
    // level. The vegetable grill has three places and is fully open at level 2.
    const struct { int meat, veg; bool m2, m3, m4, v2, v3; } cases[] = {
        {0, 0, false, false, false, false, false},
        {1, 1, true, false, false, true, false},
        {2, 2, true, true, false, true, true},
        {3, 2, true, true, true, true, true},
    };
    for (const auto& c : cases) {
        prefs.setInt("MangalMLevel", c.meat);
        prefs.setInt("MangalVLevel", c.veg);
        grill();
        frames(1);
        EXPECT_EQ(!comp<MangalAva2>("M2").locked, c.m2) << c.meat;
        EXPECT_EQ(!comp<MangalAva3>("M3").locked, c.m3) << c.meat;
        EXPECT_EQ(!comp<MangalAva4>("M4").locked, c.m4) << c.meat;
        EXPECT_EQ(!comp<MangalAva2>("V2").locked, c.v2) << c.veg;
        EXPECT_EQ(!comp<MangalAva3>("V3").locked, c.v3) << c.veg;
        EXPECT_EQ(obj("M2").getComponent<engine::SpriteRenderer>()->sprite,
                  c.m2 ? "Mashawi/MeatPlace" : "Mashawi/MeatPlaceLocked");
        EXPECT_EQ(obj("M2Smoke").getComponent<engine::ParticleSystem>()->isPlaying(), c.m2);
        EXPECT_TRUE(obj("M1Smoke").getComponent<engine::ParticleSystem>()->isPlaying());
        // Five taps are one more than the largest grill can hold, so the count is limited by the
        // places and not by the taps. Meat level 2 gives 1 + 1 + 1 + 0 = 3. The names looked up
        // start at 1 in each case, so the numbering has to start again with each rebuilt grill.
        for (int i = 0; i < 5; ++i) tap("Kebab");
        int placed = 0;
        for (int n = 1; n <= 5; ++n) placed += exists("Track1 (" + std::to_string(n) + ")");
        EXPECT_EQ(placed, 1 + c.m2 + c.m3 + c.m4) << "meat level " << c.meat;
    }
}

// A grill step is paid for in gold and diamonds: each one opens a place or cooks faster.
TEST_F(GrillCooking, EveryGrillStepOpensAPlaceOrCooksFaster) {
    prefs.setInt("MashawiRestLevelLastUnlocked", 18);
    const auto openPlaces = [&](const std::string& p) {
        // The first place is counted without being read. The fourth exists for meat alone, so the
        // vegetable count stops at 3.
        int n = 1 + !comp<MangalAva2>(p + "2").locked + !comp<MangalAva3>(p + "3").locked;
        return p == "M" ? n + !comp<MangalAva4>("M4").locked : n;
    };
    const auto cookingTime = [&](const std::string& p) {
        return p == "M" ? comp<MashawiInsStick>("Kebab").OriginalcookingTime
                        : comp<MashawiInsVeg>("OnionsPlate").OriginalcookingTime;
    };
    const std::pair<const char*, std::string> grills[] = {{"MangalMLevel", "M"}, {"MangalVLevel", "V"}};
    for (const auto& [key, prefix] : grills) {
        // Level 0 only sets the starting values; from level 1 on, each level is compared with the
        // one before. Vegetable step 3 finds its three places already open, so it can pass only
        // through a shorter cooking time.
        int places = 0;
        float seconds = 0.0f;
        for (int level = 0; level <= 3; ++level) {
            prefs.setInt(key, level);
            grill();
            frames(1);
            const int nowPlaces = openPlaces(prefix);
            const float nowSeconds = cookingTime(prefix);
            if (level > 0)
                EXPECT_TRUE(nowPlaces > places || nowSeconds < seconds)
                    << key << " step " << level << ": " << nowPlaces << " places, " << nowSeconds << " s";
            places = nowPlaces;
            seconds = nowSeconds;
        }
    }
}

TEST_F(GrillCooking, DispensersOpenWithTheLastUnlockedGrillLevel) {
    // The cases stand on both sides of each threshold: 3 and 4 for Koftah, 17 and 18 for Sheesh.
    // The same two flags serve the vegetables, as PeppersPlate opens with Koftah and TomatoPlate
    // with Sheesh.
    const struct { int last; bool koftah, sheesh; } cases[] = {{0, false, false}, {3, false, false},
                                                               {4, true, false}, {17, true, false},
                                                               {18, true, true}};
    for (const auto& c : cases) {
        prefs.setInt("MashawiRestLevelLastUnlocked", c.last);
        grill();
        EXPECT_TRUE(comp<MashawiInsStick>("Kebab").unlocked);
        EXPECT_TRUE(comp<MashawiInsVeg>("OnionsPlate").unlocked);
        EXPECT_TRUE(comp<MashawiIns>("Plates").unlocked);
        EXPECT_TRUE(comp<PepsiIns>("Pepsi").unlocked);
        EXPECT_EQ(comp<MashawiInsStick>("Koftah").unlocked, c.koftah) << c.last;
        EXPECT_EQ(comp<MashawiInsVeg>("PeppersPlate").unlocked, c.koftah) << c.last;
        EXPECT_EQ(comp<MashawiInsStick>("Sheesh").unlocked, c.sheesh) << c.last;
        EXPECT_EQ(comp<MashawiInsVeg>("TomatoPlate").unlocked, c.sheesh) << c.last;
        EXPECT_EQ(obj("Koftah").getComponent<engine::SpriteRenderer>()->sprite,
                  c.koftah ? "Mashawi/Koftah" : "Mashawi/KoftahLocked");
        // The first meat place is open in all these cases, so whether a skewer appears depends on
        // the dispenser's lock alone.
        tap("Sheesh");
        EXPECT_EQ(exists("Track1 (1)"), c.sheesh) << "a locked dispenser ignores presses";
    }
}

TEST_F(GrillCooking, VegetablesAreNamedByTheirPlaceAndTheSecondPlaceIsLogged) {
    prefs.setInt("MashawiRestLevelLastUnlocked", 18);
    prefs.setInt("MangalVLevel", 2);
    grill();
    // The digit after Veg is the place and the one in brackets the running number, so the tomato
    // tapped second is Veg2 (2). The fourth tap finds three full places and makes nothing. Unlike
    // skewers, vegetables lie exactly on their place and are not tilted.
    for (const char* d : {"OnionsPlate", "TomatoPlate", "PeppersPlate", "OnionsPlate"}) tap(d);
    EXPECT_EQ(at("Veg1 (1)"), kVeg[0]);
    EXPECT_EQ(at("Veg2 (2)"), kVeg[1]);
    EXPECT_EQ(at("Veg3 (3)"), kVeg[2]);
    EXPECT_FALSE(exists("Veg1 (4)"));
    EXPECT_EQ(obj("Veg2 (2)").tag, "Tomatoes");
    EXPECT_FLOAT_EQ(obj("Veg1 (1)").rotation(), 0.0f);
    const std::vector<std::string> log = engine::takeRecentLogLines();
    EXPECT_EQ(std::count(log.begin(), log.end(), "SecondPlace"), 1);
}

// Frames from a skewer's placing until it looks cooked and until it burns.
TEST_F(GrillCooking, AnItemLeftAloneIsCookedBeforeItsTimeAndBurnsSevenSecondsAfter) {
    // Cooked is the moment the look changes, a tenth of a second before the full time; burned is
    // the full time plus seven. For level 1 the full time is 9 s, which gives 8.9 and 16.
    const struct { int level; float cooked, burned; } cases[] = {{0, 11.9f, 19.0f}, {1, 8.9f, 16.0f},
                                                                 {3, 3.9f, 11.0f}};
    for (const auto& c : cases) {
        prefs.setInt("MangalMLevel", c.level);
        grill();
        tap("Kebab");  // placed in the press frame; its clock runs from the next one
        destroyMet& item = comp<destroyMet>("Track1 (1)");
        engine::SceneObject& o = obj("Track1 (1)");
        // Zero means not seen yet, which works because the frames are counted from 1. If the item
        // never burned, burnedAt would stay 0 and the time check below would fail.
        int cookedAt = 0, burnedAt = 0;
        bool blinkedRed = false, blinkedWhite = false;
        // The limit of 25 s lies beyond the slowest case, which burns at 19 s, so the loop ends by
        // itself even when burning never happens.
        for (int f = 1; f <= 60 * 25 && !burnedAt; ++f) {
            frames(1);
            const std::string& look = o.getComponent<engine::SpriteRenderer>()->sprite;
            if (!cookedAt && item.cooked) {
                cookedAt = f;
                EXPECT_EQ(look, "Mashawi/Kabab2");
            }
            if (item.cooked && !item.overCooked) {
                // Green alone tells the two blink colours apart: near 0 the picture is red, near 1
                // it is white. Both must turn up between cooked and burned.
                const float g = o.getComponent<engine::SpriteRenderer>()->color.g;
                blinkedRed = blinkedRed || g < 0.1f;
                blinkedWhite = blinkedWhite || g > 0.9f;
            }
            if (!cookedAt) ASSERT_EQ(look, "Mashawi/Kabab");
            if (item.overCooked) burnedAt = f;
        }
        // The tolerance is one and a half frames. For 11.9 s, which is 714 frames, it accepts
        // frames 713 to 715.
        EXPECT_NEAR(cookedAt / 60.0f, c.cooked, 1.5f / 60) << "level " << c.level;
        EXPECT_NEAR(burnedAt / 60.0f, c.burned, 1.5f / 60) << "level " << c.level;
        EXPECT_TRUE(blinkedRed && blinkedWhite) << "level " << c.level;
        EXPECT_EQ(o.tag, "Burned");
        EXPECT_EQ(o.getComponent<engine::SpriteRenderer>()->sprite, "Mashawi/Kabab3");
        EXPECT_EQ(o.getComponent<engine::SpriteRenderer>()->color, engine::Color::white());
        // Two more seconds pass after the burning, so a sound started again in each burned frame
        // would show as a count above 1.
        frames(120);
        EXPECT_EQ(item.burnedAudio.get()->playCount(), 1);
        EXPECT_TRUE(item.cookingTimer);
    }
}

// The tick says "take it now": from the frame the item is done until it burns, never in hand,
// upright on a tilted skewer, its ring draining from full to empty and from green to red (a
// pick-up's extra second shows as the ring filling back).
TEST_F(GrillCooking, ADoneItemShowsItsTickAndCountdownUntilItBurnsAndNotWhileHeld) {
    grill();
    tap("Kebab");
    destroyMet& item = comp<destroyMet>("Track1 (1)");
    engine::SceneObject& mark = *obj("Track1 (1)").child(0);
    const ReadyMark& ready = *mark.getComponent<ReadyMark>();
    // The tick is the mark's first child and the ring its second, in the order the fixture creates
    // them. A mark with just one of them active does not count as shown.
    const auto shown = [&] { return mark.child(0)->activeSelf() && mark.child(1)->activeSelf(); };
    // Both starting values lie outside the range of the ring's share: -1 says no done frame has
    // been seen, and 2 lets the first comparison pass.
    float first = -1, last = 2;
    int doneFrames = 0;
    engine::Color fresh{}, burning{};
    std::string full, empty;
    for (int f = 1; f <= 60 * 25 && !item.overCooked; ++f) {
        frames(1);
        const bool done = item.cooked && !item.overCooked;
        ASSERT_EQ(shown(), done) << "frame " << f;
        if (!done) continue;
        EXPECT_LE(ready.left, last) << "frame " << f;
        if (first < 0) first = ready.left, fresh = ready.ring.get()->color, full = ready.ring.get()->sprite;
        last = ready.left;
        burning = ready.ring.get()->color;
        empty = ready.ring.get()->sprite;
        // The item is picked up after 120 and 240 done frames, then left to burn. The new share is
        // stored in last after each release; otherwise the next frame's check that the ring never
        // fills would fail on the bonus second.
        if (++doneFrames % 120 == 0 && doneFrames <= 240) {
            press(at("Track1 (1)"));
            EXPECT_FALSE(shown()) << "in hand";
            release();
            ASSERT_TRUE(shown()) << "back on the grill";
            EXPECT_GT(ready.left, last) << "the pick-up's extra second fills the ring back";
            last = ready.left;
        }
    }
    EXPECT_TRUE(item.overCooked);
    EXPECT_FALSE(shown());
    EXPECT_GT(first, 0.95f);
    EXPECT_LT(last, 0.05f);
    EXPECT_EQ(full, "Ring12");
    EXPECT_EQ(empty, "Ring1") << "the last twelfth stays until it burns";
    EXPECT_GT(fresh.g, fresh.r);
    EXPECT_GT(burning.r, burning.g);
    // The skewer keeps the -25 degree tilt of the first place while the mark reads 0, so the mark
    // must cancel its parent's rotation.
    EXPECT_EQ(obj("Track1 (1)").rotation(), -25.0f);
    EXPECT_EQ(mark.rotation(), 0.0f);
}

TEST_F(GrillCooking, EveryPickUpOfACookedItemAddsASecondAndTimeHeldDoesNotCount) {
    grill();
    tap("Kebab");
    // Twelve seconds is just past the cooked look at 11.9 s and well before the burning at 19 s,
    // which leaves room for the pick-ups.
    seconds(12.0f);
    destroyMet& item = comp<destroyMet>("Track1 (1)");
    ASSERT_TRUE(item.cooked);
    const float before = item.cookingTime;
    for (int i = 0; i < 3; ++i) {
        press(at("Track1 (1)"));
        EXPECT_TRUE(item.objectInHand);
        // Half a second in hand, three times over, would take 1.5 s off the clock if it ran. The
        // expected sum allows for just three running frames, 3/60 = 0.05 s, so the clock must gain
        // 2.95 s.
        frames(30);  // held: the clock stands
        release();
    }
    // Three bonus seconds, less the release frames in which the clock ran again.
    EXPECT_NEAR(item.cookingTime, before + 3.0f - 3.0f / 60, 1e-3f);
    EXPECT_EQ(at("Track1 (1)"), kMeat[0] + engine::Vec2(-0.4f, -1.0f)) << "released off a plate: back";
}

TEST_F(GrillCooking, ARawItemCannotBePickedUp) {
    grill();
    tap("Kebab");
    const engine::Vec2 start = at("Track1 (1)");
    press(start);
    // The pointer moves well away with the button still down, so an item wrongly taken in hand
    // would have followed it.
    moveTo(start + engine::Vec2{3, 3});
    EXPECT_EQ(at("Track1 (1)"), start);
    EXPECT_FALSE(comp<destroyMet>("Track1 (1)").objectInHand);
    release();
}

TEST_F(GrillCooking, TheSteamStopsWithTheCookedSignalAndRestartsForTheNextItem) {
    grill();
    tap("Kebab");
    auto& d = comp<MashawiInsStick>("Kebab");
    engine::SceneObject& steam = obj("Steam1");
    EXPECT_TRUE(d.particle1Start);
    EXPECT_TRUE(steam.getComponent<engine::ParticleSystem>()->isPlaying());
    // The sizzle may still be playing or have been started once and ended; both prove that it was
    // started.
    EXPECT_TRUE(steam.getComponent<engine::AudioSource>()->isPlaying() ||
                steam.getComponent<engine::AudioSource>()->playCount() == 1);
    // The two waits stand on either side of the signal: 11.8 s is just too early, and 0.2 s more
    // passes the 11.9 s mark.
    seconds(11.8f);
    EXPECT_EQ(d.DoneAudio.get()->playCount(), 0);
    seconds(0.2f);
    EXPECT_EQ(d.DoneAudio.get()->playCount(), 1);
    EXPECT_FALSE(d.particle1Start);
    EXPECT_FALSE(steam.getComponent<engine::ParticleSystem>()->isPlaying());
    // Thrown away: the place is free and the next skewer steams for the full time again.
    carry(at("Track1 (1)"), kTrash, 1.5f);
    EXPECT_FALSE(exists("Track1 (1)"));
    EXPECT_TRUE(comp<MangalAva1>("M1").isAva);
    frames(2);
    EXPECT_FLOAT_EQ(d.cookingTime1, 12.0f);
    tap("Kebab");
    // The number goes on to 2 although the first place is used again, so a name does not tell
    // where a skewer lies. The steam flag of place 1 does.
    EXPECT_TRUE(exists("Track1 (2)"));
    EXPECT_TRUE(d.particle1Start);
}

TEST_F(GrillCooking, CookedItemsGoOnPlatesThatTakeThemAndBackOtherwise) {
    prefs.setInt("MashawiRestLevelLastUnlocked", 4);
    // Level 1 opens the second meat place for the koftah and shortens cooking to 9 s. After the 12
    // s wait both skewers are done, and they burn at 16 s.
    prefs.setInt("MangalMLevel", 1);
    grill();
    tap("Kebab");
    tap("Koftah");
    tap("OnionsPlate");
    seconds(12.0f);
    tap("Plates");
    const engine::Vec2 plate = at("Plate (1)");
    // Drops are aimed 0.7 above the plate's centre, a point well within its reach. All three drags
    // below measure from here.
    const engine::Vec2 drop = plate + engine::Vec2{0, 0.7f};

    carry(at("Track1 (1)"), drop, 1.5f);
    EXPECT_FALSE(exists("Track1 (1)"));
    EXPECT_EQ(crosses(), 0);
    EXPECT_TRUE(comp<MangalAva1>("M1").isAva) << "its grill place is free";
    EXPECT_EQ(comp<MashawiPlates>("Plate (1)").ProductID, 1);
    EXPECT_EQ(obj("Plate (1)").getComponent<engine::SpriteRenderer>()->sprite, "Look0");
    EXPECT_FALSE(destroyMet::toDestroy) << "a one-frame pulse";

    // The plate already holds the kebab, product 1, and takes no second meat. The koftah's place
    // is remembered first, because the item must return there after each of the two failed drops.
    const engine::Vec2 koftah = at("Track1 (2)");
    carry(koftah, drop, 1.5f);
    EXPECT_EQ(at("Track1 (2)"), koftah) << "a second meat flies back";
    EXPECT_EQ(destroyMet::ProductIDNumber, 1);
    EXPECT_EQ(comp<MashawiPlates>("Plate (1)").ProductID, 1);
    EXPECT_EQ(crosses(), 1) << "with a cross over the plate that refused it";
    EXPECT_NEAR(at(core::RefusedDrop::kObjectName).x, plate.x, 0.35f);
    // This drop ends 3.2 above the plate's centre. The count of crosses must stay at 1, as a cross
    // is shown for a refusal and not for a miss.
    carry(koftah, drop + engine::Vec2{0, 2.5f}, 1.5f);
    EXPECT_EQ(at("Track1 (2)"), koftah);
    EXPECT_EQ(crosses(), 1) << "let go out of the plate's reach: just put back";

    // The onion ends 1.5 to the side of the plate's centre and 1.5 above it. By the box sizes in
    // the fixture, the two touch up to 1.7 sideways and 1.85 upwards, so this is close to the
    // limit. Kebab with onions then makes product 11.
    carry(at("Veg1 (1)"), drop + engine::Vec2{1.5f, 0.8f}, 1.5f);  // at the edge of the reach
    EXPECT_EQ(comp<MashawiPlates>("Plate (1)").ProductID, 11);
    EXPECT_EQ(obj("Plate (1)").getComponent<engine::SpriteRenderer>()->sprite, "Look1");
    EXPECT_TRUE(comp<MangalAva1>("V1").isAva);
    EXPECT_EQ(plate, at("Plate (1)")) << "the plate stays on its place";
}

// The glow behind a plate says what letting go would do: only the plate the held item would
// land on, within reach, and only while that plate would take it.
TEST_F(GrillCooking, APlateGlowsExactlyWhileLettingGoWouldPutTheHeldItemOnIt) {
    prefs.setInt("MashawiRestLevelLastUnlocked", 4);
    prefs.setInt("MangalMLevel", 1);
    // Opens a second plate place, so that the glow has two plates to choose between.
    prefs.setInt("PlateLevel", 1);
    grill();
    tap("Kebab");
    tap("Koftah");
    seconds(12.0f);
    tap("Plates");
    tap("Plates");
    const engine::Vec2 lift{0, 1.5f};
    // A held item hangs 1.5 above the pointer, so the pointer goes 0.8 below the plate's centre to
    // bring the item 0.7 above it.
    const engine::Vec2 onFirst = at("Plate (1)") + engine::Vec2{0, 0.7f} - lift;
    const engine::Vec2 onSecond = at("Plate (2)") + engine::Vec2{0, 0.7f} - lift;
    const engine::Vec2 kebab = at("Track1 (1)");

    press(kebab);
    // The steps form one unbroken drag, and their order matters. The fourth gives no glow because
    // plate 2 was the last one touched while plate 1 was never left; leaving both in the fifth
    // lets plate 1 glow again in the sixth. The plates are 3 apart, so 1.4 left of plate 2 is
    // still only 1.6 from plate 1.
    struct Step {
        const char* where;
        engine::Vec2 pointer;
        bool first, second;
    } steps[] = {
        {"over plate 1", onFirst, true, false},
        {"touching plate 1 below its reach", onFirst - engine::Vec2{0, 1.2f}, false, false},
        {"over plate 2, still touching plate 1", onSecond - engine::Vec2{1.4f, 0}, false, true},
        {"back over plate 1, never left: plate 2 was touched last", onFirst, false, false},
        {"away from both", kebab, false, false},
        {"over plate 1 again", onFirst, true, false},
    };
    for (const Step& s : steps) {
        moveTo(s.pointer);
        frames(2);
        EXPECT_EQ(glows("Plate (1)"), s.first) << s.where;
        EXPECT_EQ(glows("Plate (2)"), s.second) << s.where;
    }
    release();
    EXPECT_EQ(comp<MashawiPlates>("Plate (1)").ProductID, 1) << "the glowing plate took it";
    EXPECT_FALSE(glows("Plate (1)"));

    // Plate 1 now holds the kebab and plate 2 is empty, so the same koftah gets no glow over the
    // first and a glow over the second.
    press(at("Track1 (2)"));
    moveTo(onFirst);
    frames(2);
    EXPECT_FALSE(glows("Plate (1)")) << "a plate with meat already refuses the koftah";
    moveTo(onSecond);
    frames(2);
    EXPECT_TRUE(glows("Plate (2)"));
    moveTo(kebab);
    frames(2);
    EXPECT_FALSE(glows("Plate (2)")) << "carried away";
    release();
}

TEST_F(GrillCooking, ABurnedItemOnlyGoesToTheTrash) {
    grill();
    tap("Kebab");
    tap("Plates");
    // At level 0 the skewer burns at 19 s, so 20 s is enough to make it burned.
    seconds(20.0f);
    ASSERT_TRUE(comp<destroyMet>("Track1 (1)").overCooked);
    const engine::Vec2 start = at("Track1 (1)");
    carry(start, at("Plate (1)") + engine::Vec2{0, 0.7f}, 1.5f);
    EXPECT_EQ(at("Track1 (1)"), start);
    EXPECT_EQ(comp<MashawiPlates>("Plate (1)").ProductID, 0);
    EXPECT_EQ(crosses(), 1) << "let go on the plate: refused, and shown";
    carry(start, at("Plate (1)") + engine::Vec2{0, 3.5f}, 1.5f);
    EXPECT_EQ(crosses(), 1) << "let go out of the plate's reach: just put back";
    carry(start, kTrash, 1.5f);
    EXPECT_FALSE(exists("Track1 (1)"));
    EXPECT_TRUE(comp<MangalAva1>("M1").isAva);
}

}  // namespace

namespace {

// A first place the scene locks is never free either (not only places 2 to 4), so no dispenser
// puts an item on a closed grill.
TEST_F(GrillCooking, AFirstPlaceTheSceneLocksTakesNothing) {
    // The scene is built by hand here because grill() gives no chance to change a place, and the
    // fixture leaves M1 open. The lock is set while the scene is being built, before the first
    // frame runs.
    world.loadSceneWith(100, "GrillTest", [this](engine::World& w) {
        buildKitchen(w);
        w.findAny("M1")->getComponent<MangalAva1>()->locked = true;
    });
    frames(1);
    tap("Kebab");
    EXPECT_FALSE(exists("Track1 (1)"));
    EXPECT_FALSE(comp<MangalAva1>("M1").isAva);
    EXPECT_EQ(obj("M1").getComponent<engine::SpriteRenderer>()->sprite, "Mashawi/MeatPlaceLocked");
}

}  // namespace
