// The grill's food and its products: skewers and vegetables raw, cooked and burnt
// ("Mashawi/Kabab", "Mashawi/Kabab2", "Mashawi/Kabab3", ...), a plate for every content code
// ("Mashawi/Plate0" to "Mashawi/Plate456"), the cola glass and the speech bubbles
// ("Mashawi/Bubble<code>").
#include "GrillFood.h"

#include <cmath>
#include <functional>
#include <string>

#include "Food.h"

namespace art {

// Each row pairs a picture code with the plate it stands for. Four meat choices times eight
// vegetable mixes make 32 plates, and the 31 rows are those without the empty one, which
// addGrillFood registers as code 0. Codes can't be decoded digit by digit: 45 sets the flags of 4
// and 5, but 111 is kabab with the first and third flags, 112 the first and second, 113 all three
// and 141 the last two. Look a code up here instead. Keep 10 out, since addGrillFood uses it for
// the cola bubble.
const std::array<PlateCode, 31> kPlateCodes{{
    {1, {Meat::Kabab}},
    {2, {Meat::Koftah}},
    {3, {Meat::Sheesh}},
    {4, {Meat::None, true, false, false}},
    {5, {Meat::None, false, true, false}},
    {6, {Meat::None, false, false, true}},
    {11, {Meat::Kabab, true, false, false}},
    {12, {Meat::Kabab, false, true, false}},
    {13, {Meat::Kabab, false, false, true}},
    {21, {Meat::Koftah, true, false, false}},
    {22, {Meat::Koftah, false, true, false}},
    {23, {Meat::Koftah, false, false, true}},
    {31, {Meat::Sheesh, true, false, false}},
    {32, {Meat::Sheesh, false, true, false}},
    {33, {Meat::Sheesh, false, false, true}},
    {45, {Meat::None, true, true, false}},
    {46, {Meat::None, true, false, true}},
    {56, {Meat::None, false, true, true}},
    {111, {Meat::Kabab, true, false, true}},
    {112, {Meat::Kabab, true, true, false}},
    {113, {Meat::Kabab, true, true, true}},
    {141, {Meat::Kabab, false, true, true}},
    {211, {Meat::Koftah, true, false, true}},
    {212, {Meat::Koftah, true, true, false}},
    {213, {Meat::Koftah, true, true, true}},
    {241, {Meat::Koftah, false, true, true}},
    {311, {Meat::Sheesh, true, false, true}},
    {312, {Meat::Sheesh, true, true, false}},
    {313, {Meat::Sheesh, true, true, true}},
    {341, {Meat::Sheesh, false, true, true}},
    {456, {Meat::None, true, true, true}},
}};

namespace {

// A food colour in each of its three states.
struct Tone {
    // The brace lists of the tones below fill these by position, so the order raw, cooked, burnt
    // must stay.
    Rgb raw, cooked, burnt;
    // Any state other than Raw or Cooked falls through to the burnt colour.
    Rgb of(Cook k) const { return k == Cook::Raw ? raw : k == Cook::Cooked ? cooked : burnt; }
};
// The shared burnt colour: kabab, koftah and onion skin end in it, and so does the stem of a burnt
// pepper.
constexpr Rgb kCharcoal = hex(0x2f2520);
const Tone kKababTone{hex(0xc04a48), hex(0x80431f), kCharcoal};
const Tone kKoftahTone{hex(0xd8746c), hex(0xb0602c), kCharcoal};
const Tone kChickenTone{hex(0xf4cdb4), hex(0xe6a03c), hex(0x3a2a20)};
const Tone kOnionSkin{hex(0x9a4a86), hex(0x8a3f78), kCharcoal};
const Tone kOnionFlesh{hex(0xf6ebf2), hex(0xf2d292), hex(0x453530)};
const Tone kPepperTone{hex(0x47b23a), hex(0x4f9a30), hex(0x2c2a1e)};
const Tone kTomatoTone{hex(0xe8412a), hex(0xc42f1c), hex(0x3a2220)};

// The marks of the grill on a piece, drawn inside its clip over (x0, y0) - (x1, y1): dark bars of
// the grate when cooked; ash and a few glowing cracks when burnt.
void cookMarks(cairo_t* cr, Cook k, Rgb c, double x0, double y0, double x1, double y1, unsigned seed) {
    // Raw food matches neither branch and gets no marks. The caller must have set the clip,
    // because the bars run past the box on purpose.
    if (k == Cook::Cooked) {
        // The gap between bars follows the shorter side but is at least 16. A kabab of 54 x 178
        // gets 54 * 0.42 = 22.7, and bars about 5.9 wide.
        const double w = x1 - x0, h = y1 - y0, step = std::max(16.0, std::min(w, h) * 0.42);
        // Bars lean left by 0.7 h on their way down, so they have to start well to the right of
        // the box to reach its lower right corner. That is why d runs on to w + h and not just to
        // w.
        for (double d = -h; d < w + h; d += step) {
            cairo_move_to(cr, x0 + d, y0);
            cairo_line_to(cr, x0 + d - h * 0.7, y1);
        }
        // The loop only gathers lines; this one stroke paints all the bars in a single pass with
        // the same width and opacity.
        strokeOnly(cr, darker(c, 0.62), std::max(4.0, step * 0.26), 0.8);
        speckles(cr, (x0 + x1) / 2, (y0 + y1) / 2, w * 0.4, h * 0.4, lighter(c, 0.35), 5, 3, seed, 0.5);
    } else if (k == Cook::Burnt) {
        // speckles takes the seed by value, so the cracks below start from the same seed however
        // many flecks of ash are drawn here.
        speckles(cr, (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.45, (y1 - y0) * 0.45, hex(0x8f8882), 9, 4,
                 seed, 0.7);
        for (int i = 0; i < 3; ++i) {
            const double x = x0 + (x1 - x0) * (0.2 + 0.6 * rnd(seed)), y = y0 + (y1 - y0) * (0.2 + 0.6 * rnd(seed));
            cairo_move_to(cr, x - 8, y - 6);
            cairo_line_to(cr, x, y + 2);
            cairo_line_to(cr, x + 9, y - 3);
            strokeOnly(cr, hex(0xe0601e), 3, 0.85);
        }
    }
}

// Paints one piece of food whose outline `shape` builds: shaded fill, the grill's marks, outline.
void piece(cairo_t* cr, const std::function<void()>& shape, Rgb c, Cook k, double x0, double y0, double x1,
           double y1, unsigned seed, double outline = 4) {
    // The outline is built three times because cairo_clip consumes the path and cairo_restore does
    // not bring it back. So `shape` must start a fresh path and give the same result on every
    // call. The box x0..y1 must enclose the shape, as both the shading and the marks are laid out
    // from it.
    shape();
    fillShaded(cr, c, y0, y1, 0);
    cairo_save(cr);
    shape();
    cairo_clip(cr);
    cookMarks(cr, k, c, x0, y0, x1, y1, seed);
    cairo_restore(cr);
    // Stroked after the clip is gone; inside it the outer half of the line would be cut away, and
    // the marks would not be covered at the edge.
    shape();
    strokeOnly(cr, outlineOf(c), outline);
}

// Three puffs rise from (x, y), each wider and fainter than the one below: radii 12, 17 and 22
// times s, opacity 0.45, 0.35 and 0.25. The sine shifts them sideways by about 0, 8 and -2 times
// s, so the column wavers.
void smoke(cairo_t* cr, double x, double y, double s) {
    for (int i = 0; i < 3; ++i) {
        const double cx = x + std::sin(i * 1.7) * 8 * s, cy = y - i * 22 * s;
        ellipse(cr, cx, cy, (12 + i * 5) * s, (9 + i * 4) * s);
        fillOnly(cr, hex(0x6f6a66), 0.45 - i * 0.1);
    }
}

// The grain of minced meat: flecks of fat and darker bits.
void minced(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, unsigned seed) {
    // The number of flecks grows with the area: 22 x 84 on a kabab gives 46 of each shade, 22 x 17
    // on a koftah ball gives 9.
    const int n = int(rx * ry / 40);
    speckles(cr, cx, cy, rx, ry, lighter(c, 0.45), n, 2.6, seed, 0.8);
    // The shifted seed scatters the dark flecks differently from the light ones; with the same
    // seed they would follow the same random sequence.
    speckles(cr, cx, cy, rx, ry, darker(c, 0.3), n, 2.4, seed + 100, 0.7);
}

// The meat of a skewer in local coordinates (the 100 x 300 box centred on 0, 0).
void meatPieces(cairo_t* cr, Meat m, Cook k) {
    // Meat fills the upper part of the box, roughly y -138 to 51, and leaves the rest to the grip
    // that skewer draws. plateFood calls this without skewer to get meat with no stick, and relies
    // on that extent to centre it.
    switch (m) {
        case Meat::Kabab: {
            const Rgb c = kKababTone.of(k);
            auto body = [&] {
                cairo_new_path(cr);
                roundRect(cr, -27, -138, 54, 178, 26);
            };
            piece(cr, body, c, k, -27, -138, 27, 40, 3);
            // Grain and shine are left out when burnt, so the charred surface stays matt and shows
            // its ash and cracks.
            if (k != Cook::Burnt) minced(cr, 0, -49, 22, 84, c, 5);
            // The ridges a cook presses into minced meat along the skewer.
            for (int i = 0; i < 7; ++i) {
                // Ridges run from y -116 to 28, inside the body's -138 to 40, and are drawn in all
                // three states.
                const double y = -116 + i * 24;
                cairo_move_to(cr, -20, y);
                cairo_curve_to(cr, -8, y + 6, 8, y + 6, 20, y);
                strokeOnly(cr, darker(c, 0.3), 3, 0.8);
            }
            if (k != Cook::Burnt) shine(cr, -12, -110, 6, 24, 0.3);
            break;
        }
        case Meat::Koftah: {
            const Rgb c = kKoftahTone.of(k);
            for (int i = 0; i < 4; ++i) {
                // Ball centres are -112, -66, -20 and 26. Balls are 50 tall at a step of 46, so
                // neighbours overlap by 4 and the lower one lies on top.
                const double y = -112 + i * 46;
                auto ball = [&] {
                    cairo_new_path(cr);
                    ellipse(cr, 0, y, 30, 25);
                };
                // Adding i to the seed gives each ball its own marks.
                piece(cr, ball, c, k, -30, y - 25, 30, y + 25, 11 + i);
                if (k != Cook::Burnt) {
                    minced(cr, 0, y, 22, 17, c, 61 + i);
                    speckles(cr, 0, y, 20, 15, pal::parsley, 5, 3.5, 31 + i * 7);
                    shine(cr, -11, y - 11, 8, 5, 0.35);
                }
            }
            break;
        }
        case Meat::Sheesh: {
            const Rgb c = kChickenTone.of(k);
            for (int i = 0; i < 4; ++i) {
                // Cubes are 42 tall at a step of 46, which leaves a small gap where the blade can
                // show. Tilts alternate between -0.1 and 0.12 radians.
                const double y = -112 + i * 46, tilt = (i % 2 ? 0.12 : -0.1);
                auto cube = [&] {
                    cairo_new_path(cr);
                    // Cairo transforms points as they enter the path, so the tilted outline
                    // survives the restore while piece goes on working in upright coordinates. The
                    // marks therefore use the untilted box.
                    cairo_save(cr);
                    cairo_translate(cr, 0, y);
                    cairo_rotate(cr, tilt);
                    roundRect(cr, -27, -21, 54, 42, 9);
                    cairo_restore(cr);
                };
                piece(cr, cube, c, k, -27, y - 21, 27, y + 21, 51 + i);
                if (k != Cook::Burnt) shine(cr, -12, y - 10, 9, 4, 0.35);
            }
            break;
        }
        // Draws nothing, so a skewer of this kind is just blade and grip.
        case Meat::None: break;
    }
}

// One piece of a vegetable, centred on (cx, cy), at `s`.
void vegPiece(cairo_t* cr, Veg v, Cook k, double cx, double cy, double s, unsigned seed) {
    // Scaling the context also scales line widths, so small pieces on a plate get thinner outlines
    // in proportion.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    switch (v) {
        case Veg::Onions: {
            // Half an onion, cut face up: the skin, then its rings.
            const Rgb skin = kOnionSkin.of(k), flesh = kOnionFlesh.of(k);
            softShadow(cr, 0, 30, 46, 10);
            // The skin sits 4 lower than the cut face and is 6 larger in both radii, so it shows
            // as a sliver of 2 above and a band of 10 below.
            ellipse(cr, 0, 4, 46, 34);
            fillShaded(cr, skin, -30, 38, 4);
            auto face = [&] {
                cairo_new_path(cr);
                ellipse(cr, 0, 0, 40, 28);
            };
            piece(cr, face, flesh, k, -40, -28, 40, 28, seed, 3);
            if (k != Cook::Burnt)
                for (int r = 1; r <= 3; ++r) {
                    // The rings shrink to 31 x 21.5, 22 x 15 and 13 x 8.5. A fourth would still
                    // fit, but at 4 x 2 it would be a dot.
                    ellipse(cr, 0, 0, 40 - r * 9, 28 - r * 6.5);
                    strokeOnly(cr, k == Cook::Raw ? hex(0xc79bbf) : darker(flesh, 0.25), 3, 0.9);
                }
            break;
        }
        case Veg::Peppers: {
            // A long green pepper lying on its side, its stem at the left.
            const Rgb c = kPepperTone.of(k);
            auto body = [&] {
                cairo_new_path(cr);
                // All curve points, control points included, lie within x -70 to 84 and y -30 to
                // 28, so the box passed to piece encloses the body. Change both together.
                cairo_move_to(cr, -66, -8);
                cairo_curve_to(cr, -60, -30, -10, -28, 30, -20);
                cairo_curve_to(cr, 60, -14, 78, 4, 84, 16);
                cairo_curve_to(cr, 60, 22, 30, 28, -10, 26);
                cairo_curve_to(cr, -50, 24, -70, 14, -66, -8);
                cairo_close_path(cr);
            };
            softShadow(cr, 0, 24, 70, 8);
            piece(cr, body, c, k, -70, -30, 84, 28, seed);
            // Drawn after the body, so the stem covers the pepper's left end where the two
            // overlap.
            roundRect(cr, -84, -10, 22, 12, 5);
            fillOutlined(cr, k == Cook::Burnt ? kCharcoal : hex(0x6a8a2e), 3);
            if (k == Cook::Cooked) {
                // Blistered, blackened patches of roasted skin.
                const double spots[][2] = {{-30, -6}, {12, 4}, {46, -2}};
                for (const auto& p : spots) {
                    ellipse(cr, p[0], p[1], 9, 6);
                    fillOnly(cr, hex(0x2c2a1e), 0.7);
                }
            }
            if (k != Cook::Burnt) shine(cr, -18, -12, 26, 4, 0.4);
            break;
        }
        case Veg::Tomatoes: {
            const Rgb c = kTomatoTone.of(k);
            auto body = [&] {
                cairo_new_path(cr);
                ellipse(cr, 0, 0, 40, 36);
            };
            softShadow(cr, 0, 32, 40, 9);
            piece(cr, body, c, k, -40, -36, 40, 36, seed);
            // The green calyx on top.
            star(cr, 0, -30, 15, 5, 5);
            fillOutlined(cr, k == Cook::Burnt ? hex(0x3b3a2a) : hex(0x4f8f2e), 2.5);
            if (k == Cook::Cooked) {
                // The skin splits on the fire.
                cairo_move_to(cr, -16, 6);
                cairo_curve_to(cr, -6, 0, 6, 14, 18, 6);
                strokeOnly(cr, hex(0xf08a5a), 4, 0.9);
            }
            if (k != Cook::Burnt) shine(cr, -16, -14, 10, 7, k == Cook::Raw ? 0.55 : 0.3);
            break;
        }
    }
    cairo_restore(cr);
}

}  // namespace

// Puts the centre of the 100 x 300 box at (cx, cy). Points are scaled, then turned, then moved.
// Angle 0 points the tip up and positive angles turn clockwise; -M_PI / 2 lays the skewer down
// with its tip to the left.
void skewer(cairo_t* cr, Meat m, Cook k, double cx, double cy, double scale, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, scale, scale);
    // The flat steel blade through the meat, with its point at the top.
    cairo_move_to(cr, 0, -148);
    // The blade runs on to y 80, under the grip that starts at 72, so no gap shows at the joint.
    cairo_line_to(cr, 0, 80);
    // A wide dark stroke under a narrower light one gives the blade its outline: 12 against 6
    // leaves 3 on either side. The ring below uses the same trick.
    strokeOnly(cr, outlineOf(pal::metal), 12);
    cairo_move_to(cr, 0, -146);
    cairo_line_to(cr, 0, 80);
    strokeOnly(cr, pal::metal, 6);
    // Wooden grip and the ring at its end.
    roundRect(cr, -11, 72, 22, 52, 8);
    fillShaded(cr, pal::wood, 72, 124, 4);
    ellipse(cr, 0, 136, 14, 12);
    strokeOnly(cr, outlineOf(pal::metal), 9);
    ellipse(cr, 0, 136, 14, 12);
    strokeOnly(cr, pal::metal, 4);
    // The meat goes on after the blade, so the steel shows only between and beyond the pieces.
    meatPieces(cr, m, k);
    // Smoke is drawn in the turned frame and drifts towards the tip, which is upwards only while
    // the skewer stands upright.
    if (k == Cook::Burnt) smoke(cr, 12, -104, 0.9);
    cairo_restore(cr);
}

void vegetable(cairo_t* cr, Veg v, Cook k, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Peppers are too long to lie side by side, so the pair is stacked; onions and tomatoes stand
    // next to each other. The second piece overlaps the first, and different seeds keep their
    // marks from matching.
    if (v == Veg::Peppers) {
        vegPiece(cr, v, k, -2, -22, 1.0, 7);
        vegPiece(cr, v, k, 2, 26, 1.0, 9);
    } else {
        vegPiece(cr, v, k, -46, 4, 1.05, 7);
        vegPiece(cr, v, k, 46, -2, 1.05, 9);
    }
    if (k == Cook::Burnt) smoke(cr, 30, -20, 0.8);
    cairo_restore(cr);
}

namespace {

// What lies on a plate, drawn about the plate's centre at the plate's own scale.
void plateFood(cairo_t* cr, const PlateContent& c) {
    // The order here must match the numbering of Veg, because the loops below turn the index back
    // into a vegetable with Veg(i).
    const bool veg[3] = {c.onions, c.peppers, c.tomatoes};
    const int vegCount = c.onions + c.peppers + c.tomatoes;
    if (c.meat != Meat::None) {
        // The meat slid off the skewer lies across the back of the plate, the vegetables in front,
        // each kind in its own place (onions left, peppers middle, tomatoes right).
        cairo_save(cr);
        // Without vegetables the meat takes the middle at 0.9; with them it moves back to y -18
        // and shrinks to 0.74, leaving the front free.
        cairo_translate(cr, 0, vegCount ? -18 : 4);
        cairo_rotate(cr, -M_PI / 2 + 0.06);
        cairo_scale(cr, vegCount ? 0.74 : 0.9, vegCount ? 0.74 : 0.9);
        // Applied to the meat first: its middle lies near y -48 in skewer coordinates, a kabab's
        // at (-138 + 40) / 2 = -49, so this shift makes it turn and scale about its own centre.
        cairo_translate(cr, 0, 48);
        meatPieces(cr, c.meat, Cook::Cooked);
        cairo_restore(cr);
        // Places are fixed by kind, so a missing vegetable leaves its spot empty. The pepper gets
        // a smaller size because its body is much longer than the round pieces.
        const double xs[3] = {-60, 0, 60}, sizes[3] = {0.74, 0.56, 0.74};
        for (int i = 0; i < 3; ++i)
            if (veg[i]) vegPiece(cr, Veg(i), Cook::Cooked, xs[i], 30, sizes[i], 21 + i);
    } else if (vegCount == 1) {
        // A single kind is shown as the pair that vegetable draws, so the plate does not look
        // bare.
        for (int i = 0; i < 3; ++i)
            if (veg[i]) vegetable(cr, Veg(i), Cook::Cooked, 0, 8, 0.82);
    } else {
        // Here n counts the pieces already placed, while i is the kind. Onions with tomatoes take
        // xs2[0] = -40 and xs2[1] = 40, closing up over the missing pepper. An empty plate also
        // comes this way and draws nothing.
        const double xs2[2] = {-40, 40}, xs3[3] = {-54, 0, 54};
        for (int i = 0, n = 0; i < 3; ++i)
            if (veg[i]) {
                const double x = vegCount == 2 ? xs2[n] : xs3[n];
                // With three kinds the middle one sits further back, at y -8 against 10.
                vegPiece(cr, Veg(i), Cook::Cooked, x, vegCount == 3 && n == 1 ? -8 : 10,
                         i == 1 ? 0.62 : 0.8, 31 + i);
                ++n;
            }
    }
}

}  // namespace

void plate(cairo_t* cr, const PlateContent& c, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // A round white plate with a terracotta rim band.
    softShadow(cr, 0, 50, 112, 20);
    ellipse(cr, 0, 8, 114, 66);
    fillShaded(cr, pal::white, -58, 74, 5);
    ellipse(cr, 0, 8, 102, 56);
    strokeOnly(cr, pal::terracotta, 7);
    for (int i = 0; i < 16; ++i) {
        // Sixteen dots, 22.5 degrees apart, on an ellipse of 108 x 61, which runs between the band
        // at 102 x 56 and the plate's edge at 114 x 66.
        const double a = i * M_PI / 8;
        ellipse(cr, std::cos(a) * 108, 8 + std::sin(a) * 61, 3, 3);
        fillOnly(cr, pal::terracotta);
    }
    ellipse(cr, 0, 10, 84, 42);
    fillOnly(cr, hex(0xf1ece4));
    // Comes last so that the food lies on the plate; it shares this origin and scale.
    plateFood(cr, c);
    cairo_restore(cr);
}

// A simpler plate for speech bubbles, without shadow or rim dots. The food comes from plateFood as
// on a real plate, so an order and its finished plate keep the same arrangement.
void orderedPlate(cairo_t* cr, const PlateContent& c, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    ellipse(cr, 0, 10, 110, 58);
    fillOnly(cr, hex(0xf1ece4));
    ellipse(cr, 0, 10, 110, 58);
    strokeOnly(cr, pal::terracotta, 6, 0.8);
    // Multiplies the scale already set and affects the food alone, as the plate is drawn by now.
    // The origin is the plate's centre, so the food stays centred.
    cairo_scale(cr, kOrderedFood, kOrderedFood);
    plateFood(cr, c);
    cairo_restore(cr);
}

void colaGlass(cairo_t* cr, bool full, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Used for the tint, the clip and the outline, so the three always agree; it is rebuilt each
    // time because clipping consumes the path.
    auto glass = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, -54, -56);
        cairo_line_to(cr, 54, -56);
        cairo_line_to(cr, 42, 80);
        cairo_curve_to(cr, 30, 88, -30, 88, -42, 80);
        cairo_close_path(cr);
    };
    softShadow(cr, 0, 84, 56, 8);
    glass();
    fillOnly(cr, hex(0xe4f2f7), 0.6);
    if (full) {
        cairo_save(cr);
        glass();
        cairo_clip(cr);
        // A plain rectangle is enough, since the clip trims it to the slanted sides and curved
        // base. The gradient ends at y 86, the lowest point of that base: (80 + 3 * 88 + 3 * 88 +
        // 80) / 8.
        cairo_rectangle(cr, -60, -38, 120, 130);
        fillLinear(cr, 0, -38, 0, 86, {{0, hex(0x85421f)}, {1, hex(0x421c0d)}});
        // Foam, ice and the rising fizz.
        cairo_rectangle(cr, -60, -46, 120, 10);
        fillOnly(cr, hex(0xe8cfa6));
        for (int i = 0; i < 2; ++i) {
            cairo_save(cr);
            cairo_translate(cr, -18 + i * 30, -20 + i * 8);
            cairo_rotate(cr, i ? 0.35 : -0.25);
            roundRect(cr, -16, -14, 32, 28, 6);
            // The turned outline is already in the path, so it can be filled after the restore.
            cairo_restore(cr);
            fillOnly(cr, hex(0xd9eef5), 0.55);
        }
        unsigned seed = 73;
        for (int i = 0; i < 14; ++i) {
            ellipse(cr, -36 + 72 * rnd(seed), -28 + 100 * rnd(seed), 3, 3);
            strokeOnly(cr, hex(0xf3dcc0), 2, 0.7);
        }
        // Drops the clip before the straw and lemon, which both reach above the rim at y -56 and
        // would be cut off.
        cairo_restore(cr);
        // A striped straw.
        cairo_move_to(cr, 12, 40);
        cairo_line_to(cr, 38, -84);
        strokeOnly(cr, outlineOf(pal::lemon), 14);
        cairo_move_to(cr, 12, 40);
        cairo_line_to(cr, 38, -84);
        strokeOnly(cr, pal::lemon, 9);
        for (int i = 0; i < 5; ++i) {
            // t runs from 0.3 to 0.86 along the straw, so the stripes start near y 2 and end near
            // y -70, short of its tip at -84.
            const double t = 0.3 + i * 0.14;
            cairo_move_to(cr, 12 + 28 * t - 4, 40 - 128 * t);
            cairo_line_to(cr, 12 + 28 * t + 4, 40 - 128 * t - 6);
            strokeOnly(cr, pal::green, 5);
        }
        // A slice of lemon on the rim.
        cairo_new_path(cr);
        // With y pointing down, the arc from M_PI to 2 * M_PI is the upper half, so the slice
        // stands on its flat side at the rim.
        cairo_arc(cr, -40, -52, 20, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, pal::lemon, 3);
        cairo_new_path(cr);
        cairo_arc(cr, -40, -52, 13, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOnly(cr, hex(0xfbf1a6));
    } else {
        ellipse(cr, 0, 76, 30, 5);
        fillOnly(cr, hex(0xb9d8e2), 0.7);
    }
    // Outline, highlight and rim are drawn last in both states, so the glass appears in front of
    // the drink and the straw.
    glass();
    strokeOnly(cr, hex(0x7a8f99), 4);
    cairo_move_to(cr, -40, -46);
    cairo_line_to(cr, -30, 66);
    strokeOnly(cr, {1, 1, 1}, 6, 0.6);
    ellipse(cr, 0, -56, 54, 6);
    strokeOnly(cr, hex(0x9fb4bd), 3);
    cairo_restore(cr);
}

void addGrillFood(Registry& reg) {
    // Each item in its three looks: its name, then followed by "2" (cooked) and "3" (burnt).
    using Draw = std::function<void(cairo_t*, Cook)>;
    // The centres belong to the picture sizes in the table below: (50, 150) is the middle of 100 x
    // 300. Vegetables sit at y 72 of 140, which leaves room for burnt smoke, whose top is about 69
    // above the centre.
    auto stick = [](Meat m) -> Draw { return [m](cairo_t* cr, Cook k) { skewer(cr, m, k, 50, 150, 1.0); }; };
    auto veg = [](Veg v) -> Draw { return [v](cairo_t* cr, Cook k) { vegetable(cr, v, k, 100, 72, 1.0); }; };
    const struct {
        const char* name;
        int w, h;
        Draw draw;
    } items[] = {{"Kabab", 100, 300, stick(Meat::Kabab)},    {"Koftah", 100, 300, stick(Meat::Koftah)},
                 {"Sheesh", 100, 300, stick(Meat::Sheesh)},  {"Onions", 200, 140, veg(Veg::Onions)},
                 {"Peppers", 200, 140, veg(Veg::Peppers)},   {"Tomatoes", 200, 140, veg(Veg::Tomatoes)}};
    const struct {
        const char* suffix;
        Cook cook;
    } looks[] = {{"", Cook::Raw}, {"2", Cook::Cooked}, {"3", Cook::Burnt}};
    for (const auto& item : items)
        for (const auto& l : looks) {
            // Copied so that the registered function owns its drawer and state; `items` and
            // `looks` are gone once this function returns.
            const Draw draw = item.draw;
            const Cook cook = l.cook;
            reg.add(std::string("Mashawi/") + item.name + l.suffix, item.w, item.h,
                    [draw, cook](cairo_t* cr) { draw(cr, cook); });
        }

    // Registers the plate and the matching order bubble under the same code, so the two cannot get
    // out of step. The content is copied into both drawers.
    auto addPlate = [&](int code, PlateContent content) {
        reg.add("Mashawi/Plate" + std::to_string(code), 240, 170,
                [content](cairo_t* cr) { plate(cr, content, 120, 80, 1.0); });
        reg.add("Mashawi/Bubble" + std::to_string(code), 200, 180, [content](cairo_t* cr) {
            speechBubble(cr, 200, 180);
            orderedPlate(cr, content, 100, 70, 0.8);
        });
    };
    addPlate(0, {});
    for (const PlateCode& p : kPlateCodes) addPlate(p.code, p.content);
    reg.add("Mashawi/ColaCup", 140, 180, [](cairo_t* cr) { colaGlass(cr, true, 70, 90, 1.0); });
    reg.add("Mashawi/ColaCupEmpty", 140, 180, [](cairo_t* cr) { colaGlass(cr, false, 70, 90, 1.0); });
    reg.add("Mashawi/Bubble10", 200, 180, [](cairo_t* cr) {
        speechBubble(cr, 200, 180);
        colaGlass(cr, true, 100, 76, 0.72);
    });
}

}  // namespace art
