#pragma once
// The grill restaurant's food: the three skewers and three vegetables in their raw, cooked and
// burnt looks, and the plate that carries any one meat with any of the vegetables. The kitchen
// pictures (dispenser trays, bowls) reuse them.
#include <array>

#include "Art.h"

namespace art {

enum class Cook { Raw, Cooked, Burnt };
enum class Meat { None, Kabab, Koftah, Sheesh };
enum class Veg { Onions, Peppers, Tomatoes };

// What a plate carries.
struct PlateContent {
    Meat meat = Meat::None;
    bool onions = false, peppers = false, tomatoes = false;
};

// One content code of a plate (the product number a customer orders) and what it holds. The
// codes are fixed numbers, not built from digits (Kabab with onions and tomatoes is 111).
struct PlateCode {
    int code;
    PlateContent content;
};
// Every plate a customer can order, in no particular order; the empty plate (0) is not listed.
extern const std::array<PlateCode, 31> kPlateCodes;

// An upright skewer in a 100 x 300 box centred on (cx, cy): the meat in the upper 190 px, the
// grip below. `angle` turns it about its centre (radians, clockwise on screen).
void skewer(cairo_t* cr, Meat m, Cook k, double cx, double cy, double scale, double angle = 0);
// Two pieces of a vegetable in a 200 x 140 box centred on (cx, cy).
void vegetable(cairo_t* cr, Veg v, Cook k, double cx, double cy, double scale);
// A plate with its content in a 240 x 170 box centred on (cx, cy).
void plate(cairo_t* cr, const PlateContent& c, double cx, double cy, double scale);
// The same content as a speech bubble shows it: on a plain dish, the food larger than on a
// real plate, so that an order reads at a glance on a small screen.
inline constexpr double kOrderedFood = 1.22;
void orderedPlate(cairo_t* cr, const PlateContent& c, double cx, double cy, double scale);
// A glass of cola (or the empty glass) in a 140 x 180 box centred on (cx, cy).
void colaGlass(cairo_t* cr, bool full, double cx, double cy, double scale);

// Kitchen pieces the upgrade pictures reuse, drawn at the origin in their own pixel boxes:
// the charcoal grill `slots` places wide (40 + 260 * slots by 320) with its first `lit` places
// burning, and the plate dispenser's pile (260 x 200).
void grillWithPlaces(cairo_t* cr, int slots, int lit, bool meat);
void platePile(cairo_t* cr);

}  // namespace art
