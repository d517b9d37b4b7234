#pragma once
// The hint pictures' shared geometry, read by the tutorials' scene builders and by the art
// generator: every hint card carries an arrow at one edge or corner, its tip on the picture's
// border, and a scene places the card so that the tip stops just short of what the hint talks
// about. Plain data, no engine types, so the art generator can include it.
#include <array>
#include <string_view>

namespace tutorials {

enum class Arrow { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct HintPicture {
    std::string_view name;  // "Tutorials/NAME", English "Tutorials/EnNAME"
    Arrow arrow;
    bool tapToGoOn;  // the card says that a tap on it goes on
    // A card to read before anything else: the level stands still while it shows, and its
    // tap lets it go on. Cards that ask the player to do something leave the level running.
    bool waits = false;
};

// Hint cards are drawn at kHintPixels and shown at kHintSize world units (kHintPixelsPerUnit);
// the world map's second picture is the big one. A card is small enough to stand in the
// kitchen's free corners without covering a station, and its words stay at least 12 px tall at
// 960x540 (27 px a world unit): kHintTextUnits of a world unit.
inline constexpr int kHintWidthPx = 1000;
inline constexpr int kHintHeightPx = 600;
inline constexpr float kHintPixelsPerUnit = 125.0f;
inline constexpr float kHintTextUnits = 0.46f;
inline constexpr int kBigHintWidthPx = 1200;
inline constexpr int kBigHintHeightPx = 600;
// The card's share of the picture on each axis; the see-through margin around it holds the
// arrow, and only the card takes taps.
inline constexpr float kCardShareX = 0.86f;
inline constexpr float kCardShareY = 0.74f;

inline constexpr std::array<HintPicture, 18> kHintPictures{{
    {"hummusTut11", Arrow::UpLeft, true, true},  // the first customer and its order
    {"hummusTut12", Arrow::Left, true, true},   // the regular bread pile
    {"hummusTut13", Arrow::Right, false},       // the falafel fryer
    {"hummusTut14", Arrow::Left, false},        // the hummus bowl
    {"hummusTut16", Arrow::UpLeft, true},       // the customer, to serve it
    {"hummusTut17", Arrow::UpLeft, true},       // the customer's cash pile
    {"hummusTut21", Arrow::Right, true, true},  // the first tea pot
    {"hummusTut23", Arrow::UpLeft, false},      // the customer, to serve the tea
    {"hummusTut3", Arrow::Left, false},         // the hamam breads' row, then the fool bowl
    {"TutHumSalad1", Arrow::UpLeft, false},     // the customer who wants the salad
    {"TutHumSalad2", Arrow::Left, false},       // the regular salad bowl
    {"TutHumHot1", Arrow::UpLeft, false},       // the customer who wants the hot sauce
    {"TutHumHot2", Arrow::Left, false},         // the hot sauce bowl
    {"TutHumCon1", Arrow::UpLeft, true, true},  // the customer who wants a container
    {"TutHumCon2", Arrow::Down, false},         // the containers, from above their places
    {"TutHumCon3", Arrow::UpLeft, true},        // the customer, to serve the container
    {"Tut01", Arrow::Left, true},               // the hummus restaurant on the map
    {"Tut02", Arrow::None, true},               // the big picture: how a restaurant is played
}};

constexpr const HintPicture* findHintPicture(std::string_view name) {
    for (const HintPicture& h : kHintPictures)
        if (h.name == name) return &h;
    return nullptr;
}

// Direction of the arrow, x right and y up; diagonals are not normalised.
struct ArrowDir {
    int x = 0;
    int y = 0;
};
constexpr ArrowDir arrowDir(Arrow a) {
    switch (a) {
        case Arrow::Left: return {-1, 0};
        case Arrow::Right: return {1, 0};
        case Arrow::Up: return {0, 1};
        case Arrow::Down: return {0, -1};
        case Arrow::UpLeft: return {-1, 1};
        case Arrow::UpRight: return {1, 1};
        case Arrow::DownLeft: return {-1, -1};
        case Arrow::DownRight: return {1, -1};
        case Arrow::None: break;
    }
    return {};
}

}  // namespace tutorials
