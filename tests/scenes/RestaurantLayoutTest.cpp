// Restaurant layouts: the hummus layout agrees with the kitchen's rules, a bad file names the
// field, and a bad station is left out with a log line while the rest of the level is built.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "hummus/KitchenUnlocks.h"
#include "scenes/HummusLevelScene.h"
#include "scenes/RestaurantLayout.h"
#include "tests/support/TestWorld.h"

namespace {

using layouts::PlaceLayout;
using layouts::RestaurantLayout;

// Uses EXPECT because an ASSERT can't stand in a function that returns a value. After a failed
// load the layout still comes back, and the caller stops when it can't find a place.
RestaurantLayout hummusLayout() {
    RestaurantLayout layout;
    std::string error;
    EXPECT_TRUE(layouts::loadRestaurantLayout(engine::assetFile(layouts::layoutFile("hummus")), layout, error))
        << error;
    return layout;
}

// The pointer goes into the layout passed in, so that layout must stay alive and unchanged while
// it is used. The first place with the name wins; null means there is none.
const PlaceLayout* findPlace(const RestaurantLayout& layout, std::string_view name) {
    for (const auto& s : layout.stations)
        for (const auto& p : s.places)
            if (p.name == name) return &p;
    return nullptr;
}

TEST(RestaurantLayouts, HummusPlacesOpenWithTheKitchensRules) {
    const RestaurantLayout layout = hummusLayout();
    struct Rule {
        const char* place;
        std::string key;
        int from;
    };
    // Each row gives the stored key that opens a place and the value it opens from. Pita2Place
    // opens once RegSlots is 2, and Hamam1Place goes by the last unlocked level instead of an
    // upgrade. An empty key with 0 means no stored value opens the place.
    const Rule rules[] = {
        {"Pita1Place", "", 0},
        {"Hamam1Place", keys::lastUnlocked(keys::HummusRestaurant).name, kitchen::kHamamBreadFrom},
        {"Pita2Place", std::string(keys::RegSlots.name), 2},
        {"Pita3Place", std::string(keys::RegSlots.name), 3},
        {"Hamam3Place", std::string(keys::HamamSlots.name), 3},
        {"Cont2Place", std::string(keys::ContPortions.name), 2},
        {"Falafel3Place", std::string(keys::FalafelPlace.name), 3},
        {"TeaPot2Place", "", 0},  // the stove opens the pots
    };
    for (const Rule& r : rules) {
        const PlaceLayout* p = findPlace(layout, r.place);
        ASSERT_NE(p, nullptr) << r.place;
        EXPECT_EQ(p->unlockKey, r.key) << r.place;
        EXPECT_EQ(p->unlockFrom, r.from) << r.place;
        // A place starts locked when it has a value to reach. TeaPot2Place is the exception: it
        // has no key or value of its own and still starts locked, so locked can't be worked out
        // from unlockFrom alone.
        EXPECT_EQ(p->locked, r.from > 0 || std::string_view(r.place) == "TeaPot2Place") << r.place;
    }
}

TEST(RestaurantLayouts, ErrorsNameTheFileAndTheField) {
    // A valid layout up to its stations, with the outer brace left open. Each case adds its own
    // ending, so a bad field there is the one thing that differs from a good file.
    const std::string head =
        R"({"restaurant":"HummusRestLevel","scenery":[],"seats":[-12,-4,4,12],"sounds":[],)"
        R"("cashPile":{"name":"Coins","picture":"p","size":[2,1],"order":1},)"
        R"("clock":{"name":"c","at":[0,0],"size":[1,1],"face":"f","gauge":"g"},"hud":{},)"
        R"("customer":{"size":[1,1],"bubbles":[[0,0],[0,0],[0,0]],"bubbleSize":[1,1],"bubblePicture":"b",)"
        R"("patienceBar":[0,0],"patienceBarSize":[1,1],"patienceFill":"f","patienceBack":"b"},)"
        R"("place":{"picture":"p","mat":"m","size":[1,1],"order":1,"matOrder":0},)";
    RestaurantLayout layout;
    std::string error;
    // Shows that the head is valid by itself; otherwise the rows below could fail because of the
    // head and not their own field.
    ASSERT_TRUE(layouts::parseRestaurantLayout(head + R"("stations":[]})", "t.json", layout, error)) << error;
    EXPECT_EQ(layout.hud.coinsName, "Coins");  // the HUD's own default when the layout names none

    // Each row gives the start of the message, with the file and the full path to the field. The
    // row with "pause" names "hud" a second time, after the empty one in the head, and its error
    // must come from the second. A decor piece's from ends at 3, the last upgrade step, so 4 is
    // refused.
    const std::pair<std::string, std::string> bad[] = {
        {"{", "t.json: not valid JSON"},
        {head + R"("stations":{}})", "t.json: stations: must be a list"},
        {head + R"("stations":[{"kind":"trash"}]})", "t.json: stations[0].name: missing"},
        {head + R"("stations":[{"kind":"trash","name":"T","at":[1]}]})", "t.json: stations[0].at: must be [x, y]"},
        {head + R"("stations":[{"kind":"a","name":"A","places":[{"name":"P","at":[0,0],"unlock":{"key":"K"}}]}]})",
         "t.json: stations[0].places[0].unlock.from: missing"},
        {head + R"("stations":[{"kind":"a","name":"A","parts":[{"name":"S","order":"top"}]}]})",
         "t.json: stations[0].parts[0].order: must be a whole number"},
        {head + R"("stations":[{"kind":"a","name":"A","colour":{"r":1}}]})", "t.json: stations[0].colour: must be"},
        {head + R"("stations":[],"hud":{"pause":[0,0]}})", "t.json: hud.pause: unknown field"},
        {head + R"("stations":[],"lights":1})", "t.json: lights: unknown field"},
        {head + R"("stations":[],"decor":[{"name":"L","upgrade":"HummusLights","picture":"p","at":[0,0],)"
                R"("size":[1,1],"order":0,"from":4}]})",
         "t.json: decor[0].from: 4 is out of range"},
        {head + R"("stations":[],"decor":[{"name":"L","picture":"p","at":[0,0],"size":[1,1],"order":0}]})",
         "t.json: decor[0].upgrade: missing"},
    };
    for (const auto& [text, expected] : bad) {
        error.clear();
        EXPECT_FALSE(layouts::parseRestaurantLayout(text, "t.json", layout, error)) << text;
        // rfind from position 0 matches at the start of the message only, so the path must come
        // first while the words after the expected part are free.
        EXPECT_EQ(error.rfind(expected, 0), 0u) << error;
    }
}

class LayoutBuild : public fktest::WorldTest {};

// Each bad station is left out with a line that names it; the good ones are built.
TEST_F(LayoutBuild, ABadStationIsLeftOutAndNamed) {
    // Starts from the game's own layout and swaps just the stations, so the rest of the file is
    // known to load.
    std::ifstream in(engine::assetFile(layouts::layoutFile("hummus")));
    nlohmann::json doc = nlohmann::json::parse(in);
    // Three stations can't be built: an unknown kind, a product that no station before it makes,
    // and a bowl without its spoon. The fourth has a field its kind doesn't know, which is logged
    // but doesn't stop it from being built.
    doc["stations"] = nlohmann::json::parse(R"([
        {"kind":"grill","name":"M1"},
        {"kind":"breadPile","name":"NoProduct","product":"Nothing","picture":"p","places":[
            {"name":"A","at":[0,0]},{"name":"B","at":[1,0]},{"name":"C","at":[2,0]}]},
        {"kind":"bowl","name":"NoSpoon","picture":"p"},
        {"kind":"trash","name":"Trash","at":[1,2],"size":[1,1],"colour":"red"}])");
    RestaurantLayout layout;
    std::string error;
    // The parse must succeed with all four stations, since these errors depend on the station's
    // kind and are found when the stations are built.
    ASSERT_TRUE(layouts::parseRestaurantLayout(doc.dump(), "s.json", layout, error)) << error;

    // Empties the log first, so the lines taken after the build are the build's own.
    engine::takeRecentLogLines();
    scene([&](engine::World& w) { scenes::buildStations(w, scenes::kHummusRestaurant, layout, "s.json"); });
    const std::vector<std::string> lines = engine::takeRecentLogLines();
    const std::string expected[] = {
        "layout s.json: stations[0] (M1): no station kind \"grill\" in this restaurant",
        "layout s.json: stations[1] (NoProduct): needs \"Nothing\", which no earlier station builds",
        "layout s.json: stations[2] (NoSpoon): needs its spoon as its one part",
        "layout s.json: stations[3] (Trash): \"colour\": unknown field",
    };
    // Looks for each line anywhere in the log, so the order and further lines don't matter.
    for (const std::string& line : expected)
        EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
    EXPECT_EQ(world.findAny("NoProduct"), nullptr);
    EXPECT_EQ(world.findAny("A"), nullptr);  // a station left out builds none of its places
    // Has to stop on null, because the tag is read through the same lookup next.
    ASSERT_NE(world.find("Trash"), nullptr);
    EXPECT_EQ(world.find("Trash")->tag, "Trash");
}

}  // namespace
