// The 26 products of the hummus and falafel restaurant: a base (regular bread, hamam bread,
// a container or a cup of tea) with its toppings. Each product number has a counter picture
// "Hummus/ProductN" (240 x 170 px) and a speech-bubble picture "Hummus/BubbleN" (200 x 180 px).
#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

// What one product number stands for: the base to draw and the toppings that go on it. recipeOf()
// builds it and drawProductNumber() passes both halves to drawProduct().
struct Recipe {
    Base base;
    Toppings t;
};

// Numbers 0 to 8 are regular bread, 9 to 15 containers and 16 to 24 hamam bread. Whatever is left,
// 25 as well as a negative or larger number, falls through to tea without toppings, so no number
// is refused.
Recipe recipeOf(int n) {
    Toppings t;
    if (n >= 0 && n <= 8) {
        const int k = n;
        // The conditions overlap, so one number switches on several toppings. For 6, k >= 4 gives
        // hummus and falafel, and k == 6 adds salad and hot; 0 matches nothing and stays plain
        // bread.
        t.hummus = k == 1 || k >= 4;
        t.falafel = k == 2 || k >= 4;
        t.fool = k == 3;
        t.salad = k == 5 || k == 6;
        t.tahini = k == 7 || k == 8;
        t.hot = k == 6 || k == 8;
        return {Base::Regular, t};
    }
    if (n >= 16 && n <= 24) {
        // Hamam bread takes its toppings from the regular bread 16 numbers lower, so a change to
        // one menu changes both: 22 becomes 6 with another base. The argument is 0 to 8 here, so
        // the call goes one level deep.
        Recipe r = recipeOf(n - 16);
        r.base = Base::Hamam;
        return r;
    }
    if (n >= 9 && n <= 15) {
        t.fool = n == 10 || n == 11;
        t.sour = n == 11;
        // Containers by number: 9 is empty, 10 fool, 11 fool with sour, 12 hummus, 13 hummus with
        // chick peas, 14 hummus with mint and 15 hummus with both.
        t.hummus = n >= 12;
        t.chickpea = n == 13 || n == 15;
        t.mint = n == 14 || n == 15;
        return {Base::Container, t};
    }
    return {Base::Tea, t};
}

}  // namespace

// Scatters `count` small ellipses over the ellipse (rx, ry). The bounds hold for their centres, so
// a speck at the edge reaches a little past it. The seed is a copy: the caller's own value does
// not move on.
void speckles(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, int count, double r,
              unsigned seed, double alpha) {
    for (int i = 0; i < count; ++i) {
        // The square root spreads the specks evenly over the area; a plain random distance would
        // crowd them in the middle.
        const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed));
        ellipse(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, r * (0.7 + 0.6 * rnd(seed)), r * 0.8);
        fillOnly(cr, c, alpha);
    }
}

// Draws a drizzle of five waves around (cx, cy) that sinks by 0.3 h from left to right. The path
// is stroked twice, first 4 px wider in the outline colour, so that 2 px of outline show on each
// side of the coloured line.
void zigzag(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, double width) {
    cairo_new_path(cr);
    const int n = 5;
    for (int i = 0; i <= n * 4; ++i) {
        // Four points a wave catch the sine at 0, 1, 0 and -1, which gives straight zigzags rather
        // than curves. With w = 100 and h = 20, point 1 has u = 0.05 and lies at (cx - 45, cy + 10
        // - 2.7).
        const double u = double(i) / (n * 4);
        cairo_line_to(cr, cx - w / 2 + w * u, cy + std::sin(u * n * 2 * M_PI) * h / 2 + (u - 0.5) * h * 0.3);
    }
    strokeOnly(cr, outlineOf(c), width + 4);
    cairo_new_path(cr);
    for (int i = 0; i <= n * 4; ++i) {
        const double u = double(i) / (n * 4);
        cairo_line_to(cr, cx - w / 2 + w * u, cy + std::sin(u * n * 2 * M_PI) * h / 2 + (u - 0.5) * h * 0.3);
    }
    strokeOnly(cr, c, width);
}

// The leaf is centred on (x, y), not rooted there, and lies along the x axis before it is turned.
// `angle` is in radians and a negative one lifts the right-hand tip; about -1.57 stands the leaf
// upright. At its widest it measures 0.6 of `len`.
void leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, -len / 2, 0);
    cairo_curve_to(cr, -len / 4, -len * 0.4, len / 4, -len * 0.4, len / 2, 0);
    cairo_curve_to(cr, len / 4, len * 0.4, -len / 4, len * 0.4, -len / 2, 0);
    fillOutlined(cr, c, 3);
    cairo_move_to(cr, -len * 0.4, 0);
    cairo_line_to(cr, len * 0.4, 0);
    strokeOnly(cr, darker(c, 0.3), 2);
    cairo_restore(cr);
}

// The spreads and toppings, layered in the order a cook adds them, over the area (cx, cy, rx, ry).
void drawToppings(cairo_t* cr, const Toppings& t, double cx, double cy, double rx, double ry, bool inBowl) {
    if (t.hummus) {
        ellipse(cr, cx, cy, rx, ry);
        fillShaded(cr, pal::hummus, cy - ry, cy + ry, inBowl ? 0 : 4);
        // The swirl a spoon leaves in the spread.
        cairo_new_path(cr);
        // The squashed scale turns the arc into an ellipse that matches the spread. It is undone
        // before the stroke because cairo keeps the path across a restore but strokes with the
        // current scale: inside it, the line would come out thinner at the top and bottom. rx must
        // not be 0.
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, 1, ry / rx);
        cairo_arc(cr, 0, 0, rx * 0.6, 0.4, M_PI * 1.8);
        cairo_restore(cr);
        strokeOnly(cr, darker(pal::hummus, 0.18), 5);
        ellipse(cr, cx + rx * 0.05, cy, rx * 0.28, ry * 0.28);
        fillOnly(cr, pal::oil, 0.85);
        speckles(cr, cx, cy, rx * 0.7, ry * 0.7, pal::chili, 7, 3, 17);
    }
    if (t.fool) {
        ellipse(cr, cx, cy, rx, ry);
        fillShaded(cr, pal::fool, cy - ry, cy + ry, inBowl ? 0 : 4);
        // A fixed seed puts the beans in the same places on each drawing. The factor 0.75 below
        // keeps their centres off the rim, while their size, 9 x 6, does not follow rx and ry.
        unsigned seed = 23;
        for (int i = 0; i < 12; ++i) {
            const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed)) * 0.75;
            ellipse(cr, cx + std::cos(a) * rx * d, cy + std::sin(a) * ry * d, 9, 6);
            fillOutlined(cr, lighter(pal::fool, 0.2), 2);
        }
        ellipse(cr, cx - rx * 0.1, cy - ry * 0.1, rx * 0.25, ry * 0.22);
        fillOnly(cr, pal::oil, 0.75);
    }
    if (t.sour) {
        zigzag(cr, cx, cy, rx * 1.3, ry * 0.6, pal::lemon, 6);
        cairo_new_path(cr);
        // Angles grow downwards on the picture, so 0 to pi is the lower half of a circle, and
        // closing it gives a lemon slice with its flat side up.
        cairo_arc(cr, cx + rx * 0.55, cy - ry * 0.35, ry * 0.45, 0, M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, pal::lemon, 3);
    }
    if (t.chickpea) {
        const double pts[][2] = {{-0.5, -0.2}, {-0.25, 0.3}, {0.1, -0.35}, {0.35, 0.2}, {0.55, -0.1}, {-0.05, 0.05}};
        for (const auto& p : pts) {
            ellipse(cr, cx + p[0] * rx, cy + p[1] * ry, 11, 10);
            fillShaded(cr, pal::chickpea, cy + p[1] * ry - 10, cy + p[1] * ry + 10, 3);
        }
    }
    if (t.mint) {
        leaf(cr, cx - rx * 0.3, cy - ry * 0.2, 30, -0.5, pal::mint);
        leaf(cr, cx + rx * 0.05, cy - ry * 0.45, 28, 0.3, pal::mint);
        leaf(cr, cx + rx * 0.35, cy + ry * 0.15, 30, -0.9, pal::mint);
    }
    if (t.falafel) {
        // Small areas still get readable balls: regular bread has ry = 32 and so r = 22.4, but
        // hamam bread has ry = 24, where 16.8 is raised to 18. The step of 1.6 r is less than a
        // diameter, so neighbours overlap.
        const double r = std::max(18.0, ry * 0.7);
        for (int i = -1; i <= 1; ++i) falafelBall(cr, cx + i * r * 1.6, cy - ry * 0.2 + std::abs(i) * 5, r);
    }
    if (t.salad) {
        unsigned seed = 41;
        for (int i = 0; i < 10; ++i) {
            // The pieces fall across the lower half of the area and are drawn after the falafel,
            // so they lie in front of the balls without hiding their tops.
            const double x = cx - rx * 0.75 + rx * 1.5 * rnd(seed), y = cy + ry * (0.1 + 0.45 * rnd(seed));
            roundRect(cr, x - 10, y - 9, 20, 17, 5);
            fillOutlined(cr, i % 2 ? pal::cucumber : pal::tomato, 2.5);
        }
    }
    if (t.tahini) {
        zigzag(cr, cx, cy + ry * 0.15, rx * 1.4, ry * 0.7, pal::tahini, 8);
        speckles(cr, cx, cy + ry * 0.1, rx * 0.7, ry * 0.5, pal::parsley, 10, 4, 53);
    }
    // Goes last, and is thinner, shorter and a little higher than the tahini drizzle, so both can
    // be seen on a product that has the two.
    if (t.hot) zigzag(cr, cx, cy - ry * 0.05, rx * 1.2, ry * 0.5, pal::chili, 6);
}

namespace {

void regularBread(cairo_t* cr, const Toppings& t, double cx, double cy) {
    softShadow(cr, cx, cy + 40, 110, 22);
    // The crust is larger than the bread face and 6 px lower, so it shows as a rim that is
    // thickest at the front. The toppings get 66 x 32 of the 96 x 52 face, which leaves bread
    // around them.
    ellipse(cr, cx, cy + 6, 104, 60);
    fillShaded(cr, pal::crust, cy - 54, cy + 66);
    ellipse(cr, cx, cy, 96, 52);
    fillShaded(cr, pal::bread, cy - 52, cy + 52, 0);
    speckles(cr, cx, cy, 80, 40, pal::crust, 9, 6, 7, 0.6);
    if (t.any()) drawToppings(cr, t, cx, cy - 4, 66, 32, false);
    else shine(cr, cx - 30, cy - 22, 30, 9, 0.35);
}

void hamamBread(cairo_t* cr, const Toppings& t, double cx, double cy) {
    // A long soft roll, split along its length: the filling sits in the split, behind the
    // roll's front lip. A darker, sesame-strewn crust than the round regular bread, so the two
    // are told apart at a glance in a bubble.
    const Rgb crust = hex(0xb8692c);
    softShadow(cr, cx, cy + 46, 112, 18);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 114, cy + 8);
    cairo_curve_to(cr, cx - 106, cy - 70, cx + 106, cy - 70, cx + 114, cy + 8);
    cairo_curve_to(cr, cx + 104, cy + 62, cx - 104, cy + 62, cx - 114, cy + 8);
    cairo_close_path(cr);
    fillShaded(cr, crust, cy - 56, cy + 56);
    // With a filling the split opens to 30 px either way from its middle; an empty roll keeps a
    // narrow slit of 14.
    ellipse(cr, cx, cy - 8, 92, t.any() ? 30 : 14);
    fillOutlined(cr, hex(0xf6dcaa), 3);
    if (t.any()) drawToppings(cr, t, cx, cy - 14, 78, 24, false);
    // The front lip has to follow the toppings, so that it covers whatever hangs below its edge,
    // which runs from cy + 2 at the ends to cy + 20 in the middle.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 112, cy + 2);
    cairo_curve_to(cr, cx - 60, cy + 26, cx + 60, cy + 26, cx + 112, cy + 2);
    cairo_curve_to(cr, cx + 104, cy + 62, cx - 104, cy + 62, cx - 112, cy + 2);
    cairo_close_path(cr);
    fillShaded(cr, crust, cy, cy + 56);
    speckles(cr, cx, cy + 34, 80, 10, hex(0xfff3d0), 18, 5, 29);
    speckles(cr, cx, cy - 42, 66, 7, hex(0xfff3d0), 12, 5, 31);
    shine(cr, cx - 56, cy - 40, 22, 7, 0.35);
}

void container(cairo_t* cr, const Toppings& t, double cx, double cy) {
    softShadow(cr, cx, cy + 58, 90, 16);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 88, cy - 26);
    cairo_line_to(cr, cx - 68, cy + 52);
    cairo_curve_to(cr, cx - 40, cy + 66, cx + 40, cy + 66, cx + 68, cy + 52);
    cairo_line_to(cr, cx + 88, cy - 26);
    cairo_close_path(cr);
    fillShaded(cr, pal::white, cy - 26, cy + 62);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 82, cy - 2);
    cairo_line_to(cr, cx - 76, cy + 20);
    cairo_curve_to(cr, cx - 30, cy + 30, cx + 30, cy + 30, cx + 76, cy + 20);
    cairo_line_to(cr, cx + 82, cy - 2);
    cairo_curve_to(cr, cx + 30, cy + 8, cx - 30, cy + 8, cx - 82, cy - 2);
    fillOnly(cr, pal::teal);
    ellipse(cr, cx, cy - 26, 88, 26);
    fillOutlined(cr, hex(0xe9ecef), 4);
    ellipse(cr, cx, cy - 25, 78, 20);
    fillOnly(cr, hex(0xd7dadf));
    // The sides rise above the rim as a heap and a sprig, big enough to tell the four hummus
    // containers apart at a glance: chick peas a round beige heap (on the left when mint is
    // there too), mint tall green leaves (on the right when chick peas are there too).
    Toppings spread = t;
    // Cleared in the copy alone: drawToppings() would lay both flat in the spread, and the
    // original flags still decide the heap and sprig below. An empty container then has nothing
    // left to spread.
    spread.chickpea = spread.mint = false;
    if (spread.any()) drawToppings(cr, spread, cx, cy - 25, 76, 19, true);
    const bool both = t.chickpea && t.mint;
    if (t.chickpea) {
        const double hx = cx - (both ? 30 : 0);
        // Rows of three, two and one, listed from the bottom up so that each upper pea overlaps
        // those beneath it.
        const double heap[][2] = {{-26, -30}, {0, -32}, {26, -30}, {-13, -48}, {13, -48}, {0, -62}};
        for (const auto& p : heap) {
            ellipse(cr, hx + p[0], cy + p[1], 15, 14);
            fillShaded(cr, pal::chickpea, cy + p[1] - 14, cy + p[1] + 14, 3);
            ellipse(cr, hx + p[0] - 4, cy + p[1] - 5, 4, 3);
            fillOnly(cr, pal::white, 0.5);
        }
    }
    if (t.mint) {
        const double mx = cx + (both ? 40 : 0);
        // The outer leaves lean left and right, and the darker upright one comes last to stand in
        // front of them.
        leaf(cr, mx - 14, cy - 34, 50, -2.2, pal::mint);
        leaf(cr, mx + 14, cy - 34, 50, -0.95, pal::mint);
        leaf(cr, mx, cy - 40, 56, -1.57, darker(pal::mint, 0.12));
    }
}

// Seeds the speckles from the ball's place; a place left of or above the origin goes through a
// signed whole number first, since a negative double has no unsigned value.
unsigned placeSeed(double v) { return static_cast<unsigned>(static_cast<long long>(v)); }

}  // namespace

// The specks depend on the ball's place, so balls side by side differ while a redrawn ball keeps
// its look; moving one changes its specks. The parsley mixes x and y in another way so as not to
// repeat the dark specks' seed.
void falafelBall(cairo_t* cr, double x, double y, double r) {
    ellipse(cr, x, y, r, r * 0.92);
    fillShaded(cr, pal::falafel, y - r, y + r);
    speckles(cr, x, y, r * 0.7, r * 0.6, darker(pal::falafel, 0.3), 6, r * 0.12, placeSeed(x * 7 + y));
    speckles(cr, x, y, r * 0.7, r * 0.6, pal::parsley, 3, r * 0.09, placeSeed(x * 3 + y * 5), 0.8);
    shine(cr, x - r * 0.35, y - r * 0.4, r * 0.3, r * 0.18, 0.3);
}

void teaGlass(cairo_t* cr, double cx, double cy, bool full) {
    // A tulip tea glass on a small saucer.
    softShadow(cr, cx, cy + 62, 70, 12);
    ellipse(cr, cx, cy + 56, 66, 14);
    fillShaded(cr, pal::white, cy + 42, cy + 70, 4);
    ellipse(cr, cx, cy + 53, 46, 8);
    strokeOnly(cr, pal::teal, 4);
    // Filling, clipping and stroking each use up the path, so the outline is built anew for the
    // tint, the tea and the final line.
    auto glass = [&] {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 38, cy - 58);
        cairo_curve_to(cr, cx - 40, cy - 20, cx - 20, cy - 10, cx - 24, cy + 10);
        cairo_curve_to(cr, cx - 30, cy + 30, cx - 34, cy + 46, cx - 26, cy + 52);
        cairo_line_to(cr, cx + 26, cy + 52);
        cairo_curve_to(cr, cx + 34, cy + 46, cx + 30, cy + 30, cx + 24, cy + 10);
        cairo_curve_to(cr, cx + 20, cy - 10, cx + 40, cy - 20, cx + 38, cy - 58);
        cairo_close_path(cr);
    };
    glass();
    fillOnly(cr, hex(0xe8f4f8), 0.55);
    if (full) {
        // The clip trims the plain rectangle of tea to the curved glass. It must be lifted before
        // the mint leaf, which pokes out above the tea, and before the outline, whose outer half
        // would be cut away.
        cairo_save(cr);
        glass();
        cairo_clip(cr);
        cairo_rectangle(cr, cx - 50, cy - 42, 100, 100);
        cairo_pattern_t* g = cairo_pattern_create_linear(0, cy - 42, 0, cy + 52);
        cairo_pattern_add_color_stop_rgb(g, 0, 0.85, 0.45, 0.16);
        cairo_pattern_add_color_stop_rgb(g, 1, 0.55, 0.22, 0.07);
        cairo_set_source(cr, g);
        cairo_fill(cr);
        // The context holds its own reference to the gradient, so this gives up just the one taken
        // at creation.
        cairo_pattern_destroy(g);
        ellipse(cr, cx, cy - 42, 40, 5);
        fillOnly(cr, hex(0xe58c3c));
        cairo_restore(cr);
        leaf(cr, cx + 14, cy - 48, 26, -0.6, pal::mint);
    }
    glass();
    strokeOnly(cr, hex(0x7a8f99), 4);
    cairo_move_to(cr, cx - 26, cy - 50);
    cairo_curve_to(cr, cx - 28, cy - 24, cx - 14, cy - 14, cx - 16, cy + 4);
    strokeOnly(cr, {1, 1, 1}, 5, 0.7);
    // Gold rim as on the glasses of a tea house.
    ellipse(cr, cx, cy - 58, 38, 5);
    strokeOnly(cr, pal::gold, 4);
}

// The pieces are drawn around the origin and moved and scaled as a whole, outlines included.
// Falafel seeds therefore come from places within the product, and a product keeps the same specks
// in its counter and bubble pictures. Tea ignores the toppings.
void drawProduct(cairo_t* cr, Base base, const Toppings& t, double cx, double cy, double scale) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    switch (base) {
        case Base::Regular: regularBread(cr, t, 0, 0); break;
        case Base::Hamam: hamamBread(cr, t, 0, 0); break;
        case Base::Container: container(cr, t, 0, 0); break;
        case Base::Tea: teaGlass(cr, 0, -4, true); break;
    }
    cairo_restore(cr);
}

void drawProductNumber(cairo_t* cr, int n, double cx, double cy, double scale) {
    const Recipe r = recipeOf(n);
    drawProduct(cr, r.base, r.t, cx, cy, scale);
}

void speechBubble(cairo_t* cr, double w, double h) {
    cairo_new_path(cr);
    // The 40 px taken off the height leave room for the tail. At 200 x 180 the round part ends at
    // y = 146 and the tail's tip is at (44, 174).
    const double x = 8, y = 6, bw = w - 16, bh = h - 40;
    roundRect(cr, x, y, bw, bh, 46);
    cairo_move_to(cr, w * 0.3, y + bh - 2);
    cairo_line_to(cr, w * 0.22, h - 6);
    cairo_line_to(cr, w * 0.48, y + bh - 2);
    cairo_close_path(cr);
    // The tail starts 2 px inside the round part; an even-odd rule would leave that overlap
    // unfilled.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    setRgb(cr, pal::white);
    // Keeps the path so that the outline follows the same shape. That stroke also crosses the
    // joint, hence the white patch afterwards.
    cairo_fill_preserve(cr);
    strokeOnly(cr, hex(0x9c8472), 5);
    // Cover the seam where the tail meets the round part.
    cairo_move_to(cr, w * 0.3 + 3, y + bh - 8);
    cairo_line_to(cr, w * 0.24, h - 12);
    cairo_line_to(cr, w * 0.48 - 4, y + bh - 8);
    cairo_close_path(cr);
    fillOnly(cr, pal::white);
}

void addFood(Registry& reg) {
    // The range has to match the numbers recipeOf() knows. Each picture captures n by value, so it
    // keeps its own number after the loop has moved on.
    for (int n = 0; n <= 25; ++n) {
        reg.add("Hummus/Product" + std::to_string(n), 240, 170,
                [n](cairo_t* cr) { drawProductNumber(cr, n, 120, 92, 1.0); });
        // The bubble goes first as the ground for the product. At 0.74 the 240 x 170 box shrinks
        // to about 178 x 126, inside the round part of 184 x 140; the narrower tea glass can be a
        // little larger.
        reg.add("Hummus/Bubble" + std::to_string(n), 200, 180, [n](cairo_t* cr) {
            speechBubble(cr, 200, 180);
            // As large as the round part takes: the toppings must read at phone size.
            drawProductNumber(cr, n, 100, n == 25 ? 72 : 76, n == 25 ? 0.78 : 0.74);
        });
    }
    // Both cups use the same size and place, so one can replace the other without the glass
    // shifting.
    reg.add("Hummus/CupEmpty", 240, 170, [](cairo_t* cr) { teaGlass(cr, 120, 88, false); });
    reg.add("Hummus/CupFull", 240, 170, [](cairo_t* cr) { teaGlass(cr, 120, 88, true); });
    reg.add("Hummus/FalafelPortion", 200, 120, [](cairo_t* cr) {
        softShadow(cr, 100, 92, 80, 14);
        ellipse(cr, 100, 78, 84, 28);
        fillShaded(cr, hex(0xf3ead8), 50, 106);
        ellipse(cr, 100, 74, 70, 20);
        strokeOnly(cr, hex(0xd8c6a8), 3);
        // The balls stand 44 px apart with a radius of 25, so they overlap, and the middle one
        // sits 6 px higher to form a small heap.
        for (int i = -1; i <= 1; ++i) falafelBall(cr, 100 + i * 44, 60 + std::abs(i) * 6, 25);
    });
    reg.add("Hummus/BubbleEmpty", 200, 180, [](cairo_t* cr) { speechBubble(cr, 200, 180); });
}

}  // namespace art
