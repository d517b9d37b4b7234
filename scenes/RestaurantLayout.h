#pragma once
// A restaurant's layout: where everything of its level scenes stands and what it looks like, read
// from one JSON file per restaurant (scenes/levels/layouts/, documented in docs/layouts.md). The
// level builder (scenes/RestaurantLevel.h) makes the scene from it; a station's `kind` picks the
// function that builds it.
//
// Parsing never throws: a malformed file or a bad field gives false and an error that names the
// file and the field ("hummus.json: stations[4].places[1].at: must be [x, y]").
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/Math.h"
#include "scenes/LevelHud.h"

namespace layouts {

// A picture that only stands there (background, counter).
struct Scenery {
    std::string name;
    std::string picture;
    engine::Vec2 at{};
    engine::Vec2 size{};
    int order = 0;
};

// A piece of the dining room that a restaurant upgrade buys (core/DiningDecor.h): it shows
// `picture` followed by the digit of the upgrade's step (1 to 4 for steps 0 to 3) from step
// `from` on.
struct DecorLayout {
    std::string name;
    std::string upgrade;  // the upgrade's key: "HummusLights"
    std::string picture;  // "Decor/Lamp"
    engine::Vec2 at{};
    engine::Vec2 size{};
    int order = 0;
    int from = 0;
};

// A place a product or a pot stands on: a place component (which of `placeAvailability` to
// `placeAvailability4` is the station kind's choice), its padlock picture, and a mat under it.
struct PlaceLayout {
    std::string name;
    engine::Vec2 at{};
    bool locked = false;
    std::string unlockKey;   // a saved int; empty: no rule
    int unlockFrom = 0;
    bool mat = true;
};

// Values a station kind reads beyond the common ones, by field name.
using Extra = std::variant<float, bool, std::string, std::vector<float>, std::vector<std::string>>;

// A station: an object of the kitchen built by the function its kind names. Parts are its
// sub-objects (a bowl's spoon, a stove's pots), described with the same fields (without a kind).
struct StationLayout {
    std::string kind;
    std::string name;
    engine::Vec2 at{};
    engine::Vec2 size{};
    engine::Vec2 collider{};  // {0, 0}: no collider
    int order = 0;
    std::string picture;
    std::string tag;
    std::vector<PlaceLayout> places;
    std::vector<StationLayout> parts;
    std::map<std::string, Extra, std::less<>> extras;
    std::string where;  // "stations[3] (FoolBowl)", for messages
};

// What every place of this restaurant looks like.
struct PlaceLook {
    std::string picture;  // the padlock, shown while locked
    std::string mat;
    engine::Vec2 size{};
    int order = 0;
    int matOrder = 0;
};

// The customers' figures: their size, their speech bubbles and patience bar around them.
struct CustomerLook {
    engine::Vec2 size{};
    std::array<engine::Vec2, 3> bubbles{};
    engine::Vec2 bubbleSize{};
    std::string bubblePicture;  // followed by the product number
    engine::Vec2 patienceBar{};
    engine::Vec2 patienceBarSize{};
    std::string patienceFill;
    std::string patienceBack;
};

struct ClockLayout {
    std::string name;  // the design's name of the clock object ("Image (1)")
    engine::Vec2 at{};
    engine::Vec2 size{};
    std::string face;
    std::string gauge;
};

struct CashPileLayout {
    std::string name;  // the template's name ("Coins")
    std::string picture;
    engine::Vec2 size{};
    int order = 0;
};

struct RestaurantLayout {
    std::string restaurant;  // "HummusRestLevel"
    std::vector<Scenery> scenery;
    std::vector<DecorLayout> decor;
    std::array<float, 4> seats{};  // x of Seat1 to Seat4 (their height is the dining room's)
    std::vector<std::pair<std::string, std::string>> sounds;  // object name, clip
    CashPileLayout cashPile;
    ClockLayout clock;
    scenes::LevelHudConfig hud;  // its names and anchors; the goal comes from the design
    CustomerLook customer;
    PlaceLook place;
    std::vector<StationLayout> stations;
};

bool parseRestaurantLayout(std::string_view text, std::string_view fileName, RestaurantLayout& out,
                           std::string& error);
bool loadRestaurantLayout(const std::string& path, RestaurantLayout& out, std::string& error);

// The assets-relative file of a restaurant's layout: "levels/layouts/hummus.json".
std::string layoutFile(std::string_view restaurantFolder);

}  // namespace layouts
