// Upgrade art of both restaurants' menus: the icon on each upgrade button, and the side panel's
// picture of the selected upgrade for its current level (the path's last digit 1 to 4 is the
// level 0 to 3), both in Arabic and English. The six restaurant upgrades live under "Shared/"
// because both menus show the same pictures; the grill's own ones under "MashawiSprites/".
// No picture carries words, numbers or the level's stars: the page draws them live over it, the
// stars from the same level the button's stars read (a place upgrade's picture serves two levels).
#include <algorithm>
#include <array>
#include <cmath>

#include "Art.h"
#include "Decor.h"
#include "Food.h"
#include "GrillFood.h"

namespace art {
namespace {

// Picks the drawing in illustrate(). That switch has no default, so a new value needs a case there
// or its icon and side picture show an empty background.
enum class Illus { RegBread, Falafel, Fryer, Tea, Stove, Hummus, Hamam, Fool, Salad, Tahini, Hot, Container,
                   BreadPlaces, HamamPlaces, ContainerPlaces,
                   ChickPea, Mint, Sour, Lights, Plants, Chairs, Speakers, TV, Tables,
                   MeatGrill, VegGrill, Plates, Plate, Cola, Kabab, Koftah, Sheesh, Onions, Peppers, Tomatoes };
// The order matters: sidePicture() uses the value as an index into its kEffect captions, so a
// value added or moved here needs the same change there. kindMark() and the choice of unit in
// sidePicture() also depend on it.
enum class Effect { Price, FryTime, BrewTime, Places, Tips, Patience, LevelTime, GrillTime };

struct Upgrade {
    const char* icon;  // icon path, "" when the upgrade has none of its own
    const char* side;  // side panel stem: the level's digit 1..4 follows
    Illus illus;
    Effect effect;
};

const Upgrade kUpgrades[] = {
    {"HummusSprites/GUIRegSandPrice", "HummusSprites/PitaBreadPrice", Illus::RegBread, Effect::Price},
    {"HummusSprites/GUIFalafelPrice", "HummusSprites/FalafelPrice", Illus::Falafel, Effect::Price},
    {"HummusSprites/GUIFalafelPlace", "HummusSprites/FalafelPortions", Illus::Fryer, Effect::FryTime},
    {"HummusSprites/GUIStove", "HummusSprites/TeaStove", Illus::Stove, Effect::BrewTime},
    {"HummusSprites/GUITeaPrice", "HummusSprites/TeaPrice", Illus::Tea, Effect::Price},
    {"HummusSprites/GUIHamamBreadPrice", "HummusSprites/HamamBreadPrice", Illus::Hamam, Effect::Price},
    {"HummusSprites/GUIHummusPrice", "HummusSprites/HummusPrice", Illus::Hummus, Effect::Price},
    {"HummusSprites/GUIFoolPrice", "HummusSprites/FoolPrice", Illus::Fool, Effect::Price},
    {"HummusSprites/GUIRegSaladPrice", "HummusSprites/RegSaladPrice", Illus::Salad, Effect::Price},
    {"HummusSprites/GUITahiniSaladPrice", "HummusSprites/TahSaladPrice", Illus::Tahini, Effect::Price},
    {"HummusSprites/GUIHotSauce", "HummusSprites/HotSauce", Illus::Hot, Effect::Price},
    {"HummusSprites/GUIContPrice", "HummusSprites/ContPrice", Illus::Container, Effect::Price},
    {"HummusSprites/GUIChickPeaPrice", "HummusSprites/ChickPeaPrice", Illus::ChickPea, Effect::Price},
    {"HummusSprites/GUIMintPrice", "HummusSprites/MintPrice", Illus::Mint, Effect::Price},
    {"HummusSprites/GUISourPrice", "HummusSprites/SourPrice", Illus::Sour, Effect::Price},
    // The grill: its capacity upgrades show the places lit at the level and the cooking time.
    {"MashawiSprites/MangalM", "MashawiSprites/MangalM", Illus::MeatGrill, Effect::GrillTime},
    {"MashawiSprites/MangalV", "MashawiSprites/MangalV", Illus::VegGrill, Effect::GrillTime},
    {"MashawiSprites/PlatePortions", "MashawiSprites/Plates", Illus::Plates, Effect::Places},
    {"MashawiSprites/PlatePrice", "MashawiSprites/PlatePrice", Illus::Plate, Effect::Price},
    {"MashawiSprites/ColaPrice", "MashawiSprites/Cola", Illus::Cola, Effect::Price},
    {"MashawiSprites/KababPrice", "MashawiSprites/Kabab", Illus::Kabab, Effect::Price},
    {"MashawiSprites/OnionPrice", "MashawiSprites/Onions", Illus::Onions, Effect::Price},
    {"MashawiSprites/KoftahPrice", "MashawiSprites/Koftah", Illus::Koftah, Effect::Price},
    {"MashawiSprites/SheeshPrice", "MashawiSprites/Sheesh", Illus::Sheesh, Effect::Price},
    {"MashawiSprites/PepperPrice", "MashawiSprites/Peppers", Illus::Peppers, Effect::Price},
    {"MashawiSprites/TomatoPrice", "MashawiSprites/Tomatoes", Illus::Tomatoes, Effect::Price},
    {"Shared/Lights", "Shared/Lights", Illus::Lights, Effect::Tips},
    {"Shared/Plants", "Shared/Plants", Illus::Plants, Effect::Tips},
    {"Shared/Chairs", "Shared/Chair", Illus::Chairs, Effect::Patience},
    {"Shared/Speakers", "Shared/Speakers", Illus::Speakers, Effect::Patience},
    {"Shared/TV", "Shared/TV", Illus::TV, Effect::LevelTime},
    {"Shared/Tables", "Shared/Table", Illus::Tables, Effect::LevelTime},
};

// The three place upgrades' pictures: one for each count of places before the last.
struct PlacesPicture {
    const char* path;
    Illus illus;
    bool full;  // fully upgraded
};
const PlacesPicture kPlaces[] = {
    {"HummusSprites/PitaBread1to2", Illus::BreadPlaces, false},
    {"HummusSprites/PitaBread2to3", Illus::BreadPlaces, false},
    {"HummusSprites/PitaBread3", Illus::BreadPlaces, true},
    {"HummusSprites/HamamBread1to2", Illus::HamamPlaces, false},
    {"HummusSprites/HamamBread2to3", Illus::HamamPlaces, false},
    {"HummusSprites/HamamBread3", Illus::HamamPlaces, true},
    {"HummusSprites/ContPortion1", Illus::ContainerPlaces, false},
    {"HummusSprites/ContPortion2", Illus::ContainerPlaces, false},
    {"HummusSprites/ContPortion3", Illus::ContainerPlaces, true},
};
const struct {
    const char* icon;
    Illus illus;
} kPlaceIcons[] = {
    {"HummusSprites/GUIRegSandNumber", Illus::BreadPlaces},
    {"HummusSprites/GUIHamamBreadPortions", Illus::HamamPlaces},
    {"HummusSprites/GUIContPortions", Illus::ContainerPlaces},
};

void breadStack(cairo_t* cr, Base base) {
    // The loaves go from bottom to top, at y 44, 10 and -24, so each upper one overlaps the loaf
    // below.
    for (int k = 0; k < 3; ++k) drawProduct(cr, base, Toppings{}, 0, 44 - k * 34, 1.15);
}

// The counter's places: two mats that hold a product and a third, empty one marked "+", so a
// place upgrade never looks like its product's price.
void placesRow(cairo_t* cr, Base base) {
    Toppings t;
    // Containers are shown filled with hummus, while the breads keep their default toppings.
    t.hummus = base == Base::Container;
    for (int k = 0; k < 3; ++k) {
        // Mats 92 wide at a spacing of 100 leave gaps of 8, and the row spans -146 to 146, just
        // within the 300 wide box.
        const double x = -100 + k * 100, y = 10;
        roundRect(cr, x - 46, y - 50, 92, 110, 16);
        if (k < 2) {
            fillOutlined(cr, hex(0xe9cfa4), 5);
            drawProduct(cr, base, t, x, y + 4, 0.5);
            continue;
        }
        fillOnly(cr, hex(0xe9cfa4), 0.55);
        // The rectangle is laid out again for the dashed outline, as the first one went into the
        // pale fill.
        roundRect(cr, x - 46, y - 50, 92, 110, 16);
        const double dash[] = {14, 9};
        // The dash pattern is part of the cairo context and would carry over to later strokes, so
        // it is set back to solid before the plus is drawn.
        cairo_set_dash(cr, dash, 2, 0);
        strokeOnly(cr, pal::outline, 5);
        cairo_set_dash(cr, nullptr, 0, 0);
        cairo_move_to(cr, x - 22, y + 4);
        cairo_line_to(cr, x + 22, y + 4);
        cairo_move_to(cr, x, y - 18);
        cairo_line_to(cr, x, y + 26);
        strokeOnly(cr, pal::green, 12);
    }
}

// The fryer: a deep pan of hot oil with falafel bobbing in it and a basket handle.
void fryer(cairo_t* cr) {
    // The handle is drawn twice, 18 wide in the outline colour and 10 wide in steel, which leaves
    // a rim of 4 on both sides. It comes before the pan, so the pan covers its lower end.
    cairo_move_to(cr, 60, -40);
    cairo_line_to(cr, 150, -110);
    strokeOnly(cr, pal::outline, 18);
    cairo_move_to(cr, 60, -40);
    cairo_line_to(cr, 150, -110);
    strokeOnly(cr, pal::steel, 10);
    cairo_new_path(cr);
    cairo_move_to(cr, -140, -30);
    cairo_line_to(cr, 140, -30);
    cairo_line_to(cr, 112, 110);
    cairo_line_to(cr, -112, 110);
    cairo_close_path(cr);
    fillShaded(cr, pal::metal, -30, 110);
    // The oil has the pan's half width of 140 and is centred on its top edge at -30, so it closes
    // the open top. The falafel come later to lie on it.
    ellipse(cr, 0, -30, 140, 34);
    fillOutlined(cr, pal::oil, 5);
    // The balls sit 56 apart from -84 to 84, and k % 2 lowers every second one by 8, so the row
    // looks uneven like floating pieces.
    for (int k = 0; k < 4; ++k) falafelBall(cr, -84 + k * 56, -34 + (k % 2) * 8, 30);
    for (int k = 0; k < 5; ++k) {
        ellipse(cr, -110 + k * 55, -50 - (k % 3) * 12, 7, 7);
        fillOutlined(cr, lighter(pal::oil, 0.5), 2);
    }
    for (int k = -1; k <= 1; k += 2) {
        roundRect(cr, k * 150 - 16, -10, 32, 22, 8);
        fillOutlined(cr, pal::steel);
    }
}

// Hummus as it is bought: a wide bowl of the spread, not a container to take away.
void hummusBowl(cairo_t* cr) {
    ellipse(cr, 0, 30, 150, 96);
    fillShaded(cr, pal::tile, -66, 126);
    ellipse(cr, 0, 0, 138, 52);
    fillOutlined(cr, lighter(pal::tile, 0.35), 4);
    Toppings t;
    t.hummus = true;
    drawToppings(cr, t, 0, 2, 118, 40, true);
    // Three chickpeas at x -40, 0 and 40, with the middle one 10 lower, drawn after the spread so
    // that they lie on it.
    for (int k = 0; k < 3; ++k) {
        ellipse(cr, -40 + k * 40, -4 + (k % 2) * 10, 10, 9);
        fillOutlined(cr, pal::chickpea, 2);
    }
}

// Two cooked skewers crossed, as the grill's meat upgrades show them.
void skewerPair(cairo_t* cr, Meat m) {
    // The same skewer twice, mirrored in position (36 to both sides) and in tilt (0.45 both ways).
    // The second is drawn over the first where they cross.
    skewer(cr, m, Cook::Cooked, -36, 0, 0.95, -0.45);
    skewer(cr, m, Cook::Cooked, 36, 0, 0.95, 0.45);
}

// A piece of the dining room as the room shows it at `level`, fitted into the 300 x 300 box; an
// upgrade whose piece the room does not have yet shows the first step's, the one to buy.
void furniture(cairo_t* cr, Decor d, int level) {
    const DecorBox box = decorBox(d);
    const double fit = 300.0 / std::max(box.w, box.h) * (box.w < 200 && box.h < 200 ? 1.3 : 1.0);
    cairo_save(cr);
    cairo_scale(cr, fit, fit);
    drawDecor(cr, d, std::clamp(level, box.firstStep, 3));
    cairo_restore(cr);
}

// `level` (0 to 3) sets how many places of a grill burn; the restaurant's furniture shows its step.
void illustrate(cairo_t* cr, Illus i, double cx, double cy, double s, int level = 3) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    Toppings t;
    switch (i) {
        // The breads are what is priced and placed: a stack of plain loaves, not a filled one
        // (which reads as a falafel plate).
        case Illus::RegBread: breadStack(cr, Base::Regular); break;
        case Illus::Hamam: breadStack(cr, Base::Hamam); break;
        case Illus::BreadPlaces: placesRow(cr, Base::Regular); break;
        case Illus::HamamPlaces: placesRow(cr, Base::Hamam); break;
        case Illus::ContainerPlaces: placesRow(cr, Base::Container); break;
        case Illus::Fryer: fryer(cr); break;
        case Illus::Container: t.hummus = true; drawProduct(cr, Base::Container, t, 0, 0, 1.2); break;
        case Illus::Hummus: hummusBowl(cr); break;
        case Illus::Fool: t.fool = true; drawProduct(cr, Base::Container, t, 0, 0, 1.2); break;
        case Illus::Sour: t.fool = t.sour = true; drawProduct(cr, Base::Container, t, 0, 0, 1.2); break;
        case Illus::ChickPea: t.hummus = t.chickpea = true; drawProduct(cr, Base::Container, t, 0, 0, 1.2); break;
        case Illus::Mint: t.hummus = t.mint = true; drawProduct(cr, Base::Container, t, 0, 0, 1.2); break;
        case Illus::Salad: t.falafel = t.hummus = t.salad = true; drawProduct(cr, Base::Regular, t, 0, 0, 1.2); break;
        case Illus::Tahini: t.falafel = t.hummus = t.tahini = true; drawProduct(cr, Base::Regular, t, 0, 0, 1.2); break;
        case Illus::Hot: t.falafel = t.hummus = t.salad = t.hot = true; drawProduct(cr, Base::Regular, t, 0, 0, 1.2); break;
        case Illus::Falafel:
            for (int k = 0; k < 5; ++k) falafelBall(cr, -70 + (k % 3) * 70 + (k >= 3) * 35, 20 - (k >= 3) * 50, 40);
            break;
        case Illus::Tea: cairo_scale(cr, 1.4, 1.4); teaGlass(cr, 0, -6, true); break;
        case Illus::Stove:
            {
                // A compact stove with a pot on it.
                roundRect(cr, -140, 10, 280, 90, 20);
                fillShaded(cr, hex(0x8f98a3), 10, 100);
                for (int k = -1; k <= 1; ++k) {
                    ellipse(cr, k * 90, 70, 16, 16);
                    fillOutlined(cr, hex(0x2e2a28));
                }
                for (int f = -3; f <= 3; ++f) {
                    cairo_new_path(cr);
                    cairo_move_to(cr, f * 16 - 6, 10);
                    cairo_curve_to(cr, f * 16 - 5, 0, f * 16 + 2, -4, f * 16, -12);
                    cairo_curve_to(cr, f * 16 + 7, -2, f * 16 + 7, 4, f * 16 + 6, 10);
                    fillOnly(cr, hex(0x5aa9f0));
                }
                ellipse(cr, 0, -60, 70, 56);
                fillShaded(cr, pal::metal, -116, -4);
                ellipse(cr, 0, -118, 12, 12);
                fillOutlined(cr, pal::copper);
                cairo_move_to(cr, 60, -70);
                cairo_curve_to(cr, 90, -80, 100, -100, 118, -116);
                strokeOnly(cr, outlineOf(pal::metal), 16);
                cairo_move_to(cr, 60, -70);
                cairo_curve_to(cr, 90, -80, 100, -100, 118, -116);
                strokeOnly(cr, pal::metal, 9);
            }
            break;
        case Illus::Lights: furniture(cr, Decor::Lamp, level); break;
        case Illus::Plants: furniture(cr, Decor::Plant, level); break;
        case Illus::Chairs: furniture(cr, Decor::Chair, level); break;
        case Illus::Speakers: furniture(cr, Decor::Speaker, level); break;
        case Illus::TV: furniture(cr, Decor::TV, level); break;
        case Illus::Tables: furniture(cr, Decor::Table, level); break;
        case Illus::MeatGrill:
        case Illus::VegGrill: {
            const bool meat = i == Illus::MeatGrill;
            const int slots = meat ? 4 : 3;
            const double w = 40 + 260 * slots, k = 380 / w;
            cairo_scale(cr, k, k);
            cairo_translate(cr, -w / 2, -160);
            const int lit = std::min(slots, level + 1);
            grillWithPlaces(cr, slots, lit, meat);
            // What cooks on it tells the two grills apart.
            for (int k = 0; k < lit; ++k) {
                const double x = 150 + k * 260;
                if (meat)
                    skewer(cr, Meat::Kabab, Cook::Cooked, x, 140, 0.8, M_PI / 2);
                else
                    vegetable(cr, k % 2 ? Veg::Peppers : Veg::Tomatoes, Cook::Cooked, x, 140, 1.0);
            }
            break;
        }
        case Illus::Plates: cairo_scale(cr, 1.15, 1.15); cairo_translate(cr, -130, -110); platePile(cr); break;
        case Illus::Plate: plate(cr, PlateContent{}, 0, 0, 1.25); break;
        case Illus::Cola: colaGlass(cr, true, 0, 0, 1.45); break;
        case Illus::Kabab: skewerPair(cr, Meat::Kabab); break;
        case Illus::Koftah: skewerPair(cr, Meat::Koftah); break;
        case Illus::Sheesh: skewerPair(cr, Meat::Sheesh); break;
        case Illus::Onions: vegetable(cr, Veg::Onions, Cook::Raw, 0, 0, 1.4); break;
        case Illus::Peppers: vegetable(cr, Veg::Peppers, Cook::Raw, 0, 0, 1.4); break;
        case Illus::Tomatoes: vegetable(cr, Veg::Tomatoes, Cook::Raw, 0, 0, 1.4); break;
    }
    cairo_restore(cr);
}

// A soft disc behind the illustration: nearly solid white out to a fifth of the radius, then
// fading to the given colour at half opacity on the edge.
void halo(cairo_t* cr, double cx, double cy, double r, Rgb c) {
    ellipse(cr, cx, cy, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.9);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The mark in an icon's corner that says what kind of upgrade it is: a coin for a price, a clock
// for a shorter cooking time, a green "+" for more places.
void kindMark(cairo_t* cr, Effect e, double x, double y) {
    switch (e) {
        case Effect::Price: coin(cr, x, y, 26); break;
        case Effect::FryTime:
        case Effect::BrewTime:
        case Effect::GrillTime:
            // A clock face with one line for both hands, from the top through the centre to the
            // lower right.
            ellipse(cr, x, y, 26, 26);
            fillOutlined(cr, pal::white, 4);
            cairo_move_to(cr, x, y - 16);
            cairo_line_to(cr, x, y);
            cairo_line_to(cr, x + 12, y + 7);
            strokeOnly(cr, pal::ink, 5);
            break;
        case Effect::Places:
            ellipse(cr, x, y, 26, 26);
            fillOutlined(cr, pal::green, 4);
            cairo_move_to(cr, x - 13, y);
            cairo_line_to(cr, x + 13, y);
            cairo_move_to(cr, x, y - 13);
            cairo_line_to(cr, x, y + 13);
            strokeOnly(cr, pal::white, 7);
            break;
        // Tips, Patience and LevelTime get no mark, so their icons show just the illustration and
        // its caption.
        default: break;
    }
}

// The button's live caption says what the upgrade is; the icon only shows it, with its kind.
void icon(cairo_t* cr, Illus il, Effect e) {
    ellipse(cr, 110, 112, 104, 104);
    fillShaded(cr, pal::orange, 8, 216);
    ellipse(cr, 110, 112, 89, 89);
    fillOnly(cr, hex(0xfff3da));
    illustrate(cr, il, 110, 110, 0.47);
    kindMark(cr, e, 184, 36);
}

// A "from -> to" row, its numbers the page's live labels: the arrow points the way the language
// reads; a box with a unit leaves its number the room right of the unit.
void change(cairo_t* cr, Lang l, double cy, void (*unit)(cairo_t*, double, double)) {
    const bool rtl = l == Lang::Ar;
    const double xFrom = rtl ? 470 : 170, xTo = rtl ? 170 : 470;
    for (int k = 0; k < 2; ++k) {
        const double x = k == 0 ? xFrom : xTo;
        roundRect(cr, x - 110, cy - 46, 220, 92, 30);
        fillShaded(cr, k == 0 ? hex(0xe9cfa4) : hex(0xbfe3a6), cy - 46, cy + 46, 4);
        if (unit) unit(cr, x - 74, cy);
    }
    const double d = rtl ? -1 : 1;
    cairo_new_path(cr);
    cairo_move_to(cr, 320 - d * 34, cy - 20);
    cairo_line_to(cr, 320 + d * 10, cy - 20);
    cairo_line_to(cr, 320 + d * 10, cy - 36);
    cairo_line_to(cr, 320 + d * 40, cy);
    cairo_line_to(cr, 320 + d * 10, cy + 36);
    cairo_line_to(cr, 320 + d * 10, cy + 20);
    cairo_line_to(cr, 320 - d * 34, cy + 20);
    cairo_close_path(cr);
    fillOutlined(cr, pal::green, 4);
}

// This and clockUnit share the signature of change()'s unit parameter, so sidePicture() can hand
// over either as a plain function pointer.
void coinUnit(cairo_t* cr, double x, double y) { coin(cr, x, y, 24); }
void clockUnit(cairo_t* cr, double x, double y) {
    ellipse(cr, x, y, 24, 24);
    fillOutlined(cr, pal::white, 4);
    cairo_move_to(cr, x, y - 14);
    cairo_line_to(cr, x, y);
    cairo_line_to(cr, x + 10, y + 6);
    strokeOnly(cr, pal::ink, 4);
}

// The step's cost: the gold and diamond icons, their amounts live labels right of them.
void cost(cairo_t* cr, double cy) {
    coin(cr, 140, cy, 30);
    gem(cr, 400, cy, 28);
}

// Under the words of what the upgrade changes: the change, then what it costs.
constexpr double kChangeY = 762, kCostY = 856;

// A fully bought upgrade's ribbon; its words are a live label.
void maxBadge(cairo_t* cr, double cy) { ribbon(cr, 320, cy, 380, 90, pal::purple, "", 46); }

// The card's words are the page's live labels: the upgrade's title on the ribbon (room for two
// lines) and, under the stars the page draws at about y 475 to 565, what it changes.
void sideFrame(cairo_t* cr, Illus il, int level = 3) {
    card(cr, 0, 20, 640, 880, hex(0xfff3da));
    ribbon(cr, 320, 92, 500, 140, pal::orange, "", 48);
    halo(cr, 320, 325, 150, pal::orange);
    illustrate(cr, il, 320, 325, 0.8, level);
}

void sidePicture(cairo_t* cr, const Upgrade& u, int level, Lang l) {
    sideFrame(cr, u.illus, level);
    if (level >= 3) {
        maxBadge(cr, kChangeY);
        return;
    }
    // Cooking times, and the seconds of patience and of level time the restaurant gives, count
    // in seconds; a price and a tip bonus in gold.
    const bool seconds = u.effect == Effect::FryTime || u.effect == Effect::BrewTime ||
                         u.effect == Effect::GrillTime || u.effect == Effect::Patience ||
                         u.effect == Effect::LevelTime;
    change(cr, l, kChangeY, seconds ? clockUnit : u.effect == Effect::Price || u.effect == Effect::Tips ? coinUnit : nullptr);
    cost(cr, kCostY);
}

void placesPicture(cairo_t* cr, const PlacesPicture& p, Lang l) {
    sideFrame(cr, p.illus);
    if (p.full) {
        maxBadge(cr, kChangeY);
        return;
    }
    change(cr, l, kChangeY, nullptr);
    cost(cr, kCostY);
}

}  // namespace

void addUpgrades(Registry& reg) {
    for (const Upgrade& u : kUpgrades) {
        reg.add(u.icon, 220, 220, [&u](cairo_t* cr) { icon(cr, u.illus, u.effect); });
        for (int level = 0; level < 4; ++level)
            reg.addLocalized(u.side + std::to_string(level + 1), 640, 900,
                             [&u, level](cairo_t* cr, Lang l) { sidePicture(cr, u, level, l); });
    }
    for (const auto& p : kPlaceIcons) reg.add(p.icon, 220, 220, [&p](cairo_t* cr) { icon(cr, p.illus, Effect::Places); });
    for (const PlacesPicture& p : kPlaces)
        reg.addLocalized(p.path, 640, 900, [&p](cairo_t* cr, Lang l) { placesPicture(cr, p, l); });
}

}  // namespace art
