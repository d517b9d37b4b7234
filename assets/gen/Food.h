#pragma once
// Food pieces that other pictures reuse (the kitchen, upgrade pictures and hints).
#include "Art.h"

namespace art {

enum class Base { Regular, Hamam, Container, Tea };
struct Toppings {
    bool hummus = false, fool = false, falafel = false, tahini = false, salad = false, hot = false,
         sour = false, mint = false, chickpea = false;
    bool any() const { return hummus || fool || falafel || tahini || salad || hot || sour || mint || chickpea; }
};

// A product drawn in a 240 x 170 box centred on (cx, cy) at `scale`.
void drawProduct(cairo_t* cr, Base base, const Toppings& t, double cx, double cy, double scale);
void drawProductNumber(cairo_t* cr, int number, double cx, double cy, double scale);
void falafelBall(cairo_t* cr, double x, double y, double r);
void teaGlass(cairo_t* cr, double cx, double cy, bool full);
void speechBubble(cairo_t* cr, double w, double h);
void drawToppings(cairo_t* cr, const Toppings& t, double cx, double cy, double rx, double ry, bool inBowl);
void speckles(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, int count, double r,
              unsigned seed, double alpha = 1.0);
void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c);
void zigzag(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double width);

}  // namespace art
