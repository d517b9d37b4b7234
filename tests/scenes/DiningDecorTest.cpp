// The dining room shows what the restaurant upgrades bought: each piece reads its upgrade's step
// from the store, and a step the room has not shown yet arrives with a short pop.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "core/DiningDecor.h"
#include "core/SceneNumbers.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "scenes/GrillLevelScene.h"
#include "scenes/HummusLevelScene.h"
#include "tests/support/TestWorld.h"

namespace {

using core::DiningDecor;

// Each test writes the upgrade's step to prefs, calls openRoom, and then reads sprite, scale and
// isNew back from the pieces. The store has to be written before openRoom, because the pieces have
// taken their step from it by the time the load returns.
class DiningDecorTest : public fktest::WorldTest {
protected:
    // A room with two pieces of one upgrade ("Lamp" from step 0, "Extra" from step 2).
    void openRoom() {
        // The number in the name goes up with each call ("Room1", "Room2"), so a test can open the
        // room again under a new scene name.
        world.loadSceneWith(scene::kFirstHummusLevel + 2, "Room" + std::to_string(++loads_), [](engine::World& w) {
            for (const auto& [name, from] : {std::pair{"Lamp", 0}, std::pair{"Extra", 2}}) {
                engine::SceneObject& o = w.createObject(name);
                o.addComponent<engine::SpriteRenderer>("", engine::Vec2{1, 1});
                auto* d = o.addComponent<DiningDecor>();
                // These fields are filled after addComponent has returned, so a piece can't look
                // up its step while it is being added. The lookup comes later in the load, yet
                // before openRoom returns: the pop test reads isNew and the scale without running
                // a frame.
                d->upgrade = "HummusLights";
                d->picture = "Decor/Lamp";
                d->from = from;
            }
        });
    }
    engine::SceneObject* piece(const char* name) { return world.findAny(name); }
    // A piece that doesn't exist and a piece that is switched off both give "(absent)", so the
    // tables don't tell the two apart.
    std::string picture(const char* name) {
        engine::SceneObject* o = piece(name);
        return o && o->activeInHierarchy() ? o->getComponent<engine::SpriteRenderer>()->sprite : "(absent)";
    }
    // Raised before use, so the first room is "Room1". It starts again at 0 in each test, since
    // gtest makes a new fixture object for each.
    int loads_ = 0;
};

TEST_F(DiningDecorTest, EachPieceShowsItsUpgradesStepFromItsFirstStep) {
    struct Case {
        bool stored;
        int level;
        const char* lamp;
        const char* extra;
    };
    // The picture's number is the step plus one, so step 2 shows Lamp3. Steps are held to 0 to 3:
    // a stored 9 shows Lamp4 like 3, and -4 shows Lamp1 like 0. "Extra" starts at step 2 and so is
    // absent at 0 and 1. A missing key counts as step 0.
    const Case cases[] = {
        {false, 0, "Decor/Lamp1", "(absent)"}, {true, 0, "Decor/Lamp1", "(absent)"},
        {true, 1, "Decor/Lamp2", "(absent)"},  {true, 2, "Decor/Lamp3", "Decor/Lamp3"},
        {true, 3, "Decor/Lamp4", "Decor/Lamp4"}, {true, 9, "Decor/Lamp4", "Decor/Lamp4"},
        {true, -4, "Decor/Lamp1", "(absent)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Clears what the row before stored. Without it the rows would not start from the same
        // store, and a row with stored = false would find an old level.
        prefs.deleteAll();
        if (c.stored) prefs.setInt("HummusLights", c.level);
        openRoom();
        EXPECT_EQ(picture("Lamp"), c.lamp);
        EXPECT_EQ(picture("Extra"), c.extra);
    }
}

// Every piece of the upgrade pops, not only the first to be created; the next opening is quiet.
TEST_F(DiningDecorTest, ANewStepPopsOnceInEveryPiece) {
    // Step 2 is bought and step 1 was the last one shown, so the room has something new. It is
    // also the first step at which "Extra" appears.
    prefs.setInt("HummusLights", 2);
    prefs.setInt("HummusLightsSeen", 1);
    openRoom();
    // Checked before any frame runs: a new piece already stands at scale 0, so it can't be drawn
    // at full size before its pop.
    for (const char* name : {"Lamp", "Extra"}) {
        EXPECT_TRUE(piece(name)->getComponent<DiningDecor>()->isNew) << name;
        EXPECT_EQ(piece(name)->localScale().x, 0.0f) << name;
    }
    // One frame is enough to store the seen step, well before the pop ends. Both pieces share this
    // key, so each must settle isNew before it is written; a piece that wrote it while loading
    // would keep the next one from popping.
    frames(1);
    EXPECT_EQ(prefs.getInt("HummusLightsSeen"), 2);
    // Lands about halfway through the growth. The wait of a whole kPopSeconds that follows then
    // ends about half a pop after the finish.
    seconds(DiningDecor::kPopDelay + DiningDecor::kPopSeconds / 2);
    EXPECT_GT(piece("Lamp")->localScale().x, 0.5f) << "growing";
    seconds(DiningDecor::kPopSeconds);
    for (const char* name : {"Lamp", "Extra"}) {
        EXPECT_FALSE(piece(name)->getComponent<DiningDecor>()->isNew) << name;
        EXPECT_EQ(piece(name)->localScale().x, 1.0f) << name;
    }
    // Both keys now hold 2, so the second room has nothing new and the lamp is at full size at
    // once.
    openRoom();
    EXPECT_FALSE(piece("Lamp")->getComponent<DiningDecor>()->isNew);
    EXPECT_EQ(piece("Lamp")->localScale().x, 1.0f);
}

// popScale depends on the time alone, so the curve is checked without a world: 0 up to the end of
// the delay, then a peak a little above 1, then 1.
TEST(DiningDecorPop, GrowsPastItsSizeAndSettles) {
    const float start = DiningDecor::kPopDelay;
    EXPECT_EQ(DiningDecor::popScale(0.0f), 0.0f);
    EXPECT_EQ(DiningDecor::popScale(start), 0.0f);
    float peak = 0.0f;
    // Samples the curve every hundredth of a second, so the peak found may lie slightly under the
    // true one. The bounds of 1.02 and 1.2 leave room for that.
    for (float t = start; t < start + DiningDecor::kPopSeconds; t += 0.01f) peak = std::max(peak, DiningDecor::popScale(t));
    EXPECT_GT(peak, 1.02f);
    EXPECT_LT(peak, 1.2f);
    // An exact comparison: the curve must land on 1 at its end, not just come near it, or a piece
    // would stay slightly off its size.
    EXPECT_EQ(DiningDecor::popScale(start + DiningDecor::kPopSeconds), 1.0f);
}

// Both restaurants' rooms have pieces for all six of their upgrades, at the stored step, each
// with its picture.
class RestaurantRooms : public fktest::WorldTest {};

// Builds eight rooms, two restaurants at steps 0 to 3, with all six upgrades at the same step.
// That lets one number be compared with every piece found.
TEST_F(RestaurantRooms, EverySixUpgradesShowsInTheRoom) {
    struct Room {
        const char* prefix;
        const char* restaurant;
        void (*build)(engine::World&, const levels::LevelDesign&);
        int firstLevelScene;
    };
    // The prefix starts the upgrade keys ("HummusLights"), while the restaurant name starts the
    // scene names ("HummusRestLevel3").
    const Room rooms[] = {{"Hummus", "HummusRestLevel", scenes::buildHummusLevel, scene::kFirstHummusLevel},
                          {"Mashawi", "MashawiRestLevel", scenes::buildGrillLevel, scene::kFirstGrillLevel}};
    for (const Room& room : rooms)
        for (int step = 0; step <= 3; ++step) {
            SCOPED_TRACE(std::string(room.prefix) + " step " + std::to_string(step));
            prefs.deleteAll();
            for (const char* u : {"Lights", "Plants", "Chairs", "Speakers", "TV", "Tables"})
                prefs.setInt(std::string(room.prefix) + u, step);
            levels::LevelDesign design;
            design.restaurant = room.restaurant;
            design.level = 3;
            design.clockSeconds = 100;
            design.moneyGoal = 100;
            // Level 1 has the restaurant's first scene number, so level 3 is that number plus 2.
            world.loadSceneWith(room.firstLevelScene + design.level - 1, std::string(room.restaurant) + "3",
                                [&](engine::World& w) { room.build(w, design); });
            std::map<std::string, int> shown;  // pieces shown, by upgrade
            world.forEachObject([&](engine::SceneObject& o) {
                // Pieces that are switched off are skipped, so the count and the picture checks
                // cover just what the player sees.
                if (auto* d = o.getComponent<DiningDecor>(); d && o.activeInHierarchy()) {
                    EXPECT_EQ(d->step, step) << o.name;
                    const std::string& sprite = o.getComponent<engine::SpriteRenderer>()->sprite;
                    EXPECT_EQ(sprite, d->picture + std::to_string(step + 1)) << o.name;
                    EXPECT_TRUE(std::filesystem::exists(engine::spriteFile(sprite))) << sprite;
                    ++shown[d->upgrade];
                }
            });
            for (const char* u : {"Lights", "Plants", "Chairs", "Speakers", "TV", "Tables"}) {
                // The comparison works both ways: at step 0 an upgrade must show no piece, and at
                // steps 1 to 3 at least one. Indexing the map gives 0 for an upgrade that showed
                // nothing.
                const std::string key = std::string(room.prefix) + u;
                // A new restaurant's lamps, chairs and tables are in its background picture.
                EXPECT_EQ(shown[key] > 0, step > 0) << key;
            }
            // From step 2 at least three lamps must show, so the later steps add pieces as well as
            // changing pictures.
            if (step >= 2) EXPECT_GT(shown[std::string(room.prefix) + "Lights"], 2) << "more lamps";
        }
}

}  // namespace
