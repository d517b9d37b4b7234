// The hummus kitchen: bread piles, ingredient bowls and their spoons, the falafel fryer, the
// tea stove and pots, locked places, the trash and the cash piles.
#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

// A new ingredient needs a case in both baseColor and contents, and a row in kBowls before
// addKitchen registers pictures for it.
enum class Ingredient { Hummus, Fool, RegularSalad, TahiniSalad, HotSauce, ChickPea, Mint, Sour };
struct BowlInfo {
    Ingredient kind;
    const char* name;  // also the bowl's scene-object name stem
    Rgb glaze;         // the ceramic's colour
};
// addKitchen's drawing lambdas hold references to these rows, so the table has to keep its static
// lifetime. Order carries no meaning, but each name becomes part of the picture paths.
const BowlInfo kBowls[] = {
    {Ingredient::Hummus, "Hummus", pal::tile},        {Ingredient::Fool, "Fool", pal::terracotta},
    {Ingredient::RegularSalad, "RegularSalad", pal::green}, {Ingredient::TahiniSalad, "TahiniSalad", pal::teal},
    {Ingredient::HotSauce, "HotSauce", hex(0xe9c46a)}, {Ingredient::ChickPea, "ChickPea", pal::purple},
    {Ingredient::Mint, "Mint", hex(0xe07a5f)},        {Ingredient::Sour, "Sour", pal::blue},
};

Rgb baseColor(Ingredient k) {
    switch (k) {
        case Ingredient::Hummus: return pal::hummus;
        case Ingredient::Fool: return pal::fool;
        case Ingredient::RegularSalad: return hex(0x9ccf5a);
        case Ingredient::TahiniSalad: return pal::tahini;
        case Ingredient::HotSauce: return pal::chili;
        case Ingredient::ChickPea: return hex(0xd9b36a);
        case Ingredient::Mint: return hex(0x2f8a46);
        case Ingredient::Sour: return hex(0xf3e38a);
    }
    // Reached only by a value outside the enum, since each ingredient returns above.
    return pal::hummus;
}

// The surface of an ingredient inside a bowl or a spoon.
void contents(cairo_t* cr, Ingredient k, double cx, double cy, double rx, double ry) {
    ellipse(cr, cx, cy, rx, ry);
    fillShaded(cr, baseColor(k), cy - ry, cy + ry, 0);
    cairo_save(cr);
    // The ellipse is traced again because the fill above used up the path. Clipping to it cuts off
    // pieces that hang over the edge, so the scatter below only has to keep their centres inside.
    ellipse(cr, cx, cy, rx, ry);
    cairo_clip(cr);
    // Scales pieces to the surface: a bowl's rx of 86 is capped at 1, while a spoon's 38 gives
    // 0.475.
    const double s = std::min(1.0, rx / 80);
    Toppings t;
    switch (k) {
        case Ingredient::Hummus: t.hummus = true; drawToppings(cr, t, cx, cy, rx, ry, true); break;
        case Ingredient::Fool: t.fool = true; drawToppings(cr, t, cx, cy, rx, ry, true); break;
        case Ingredient::RegularSalad: {
            unsigned seed = 5;
            // The count follows the area, hence s squared: 26 + 4 = 30 pieces in a bowl and 5 + 4
            // = 9 on a spoon. The constant keeps a small surface from looking empty.
            for (int i = 0; i < int(26 * s * s) + 4; ++i) {
                // The square root spreads pieces evenly over the disc; a plain random radius would
                // crowd them in the middle. Each draw moves the sequence on, so an extra one would
                // shift the pieces that follow.
                const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed));
                const double x = cx + std::cos(a) * rx * d * 0.9, y = cy + std::sin(a) * ry * d * 0.85;
                roundRect(cr, x - 11 * s, y - 9 * s, 22 * s, 18 * s, 5 * s);
                fillOutlined(cr, i % 3 == 0 ? pal::cucumber : i % 3 == 1 ? pal::tomato : hex(0xf2f0c8), 2.5);
            }
            break;
        }
        case Ingredient::TahiniSalad:
            speckles(cr, cx, cy, rx * 0.9, ry * 0.85, pal::parsley, int(40 * s) + 4, 5 * s, 9);
            speckles(cr, cx, cy, rx * 0.9, ry * 0.85, pal::tomato, int(10 * s) + 2, 5 * s, 19);
            break;
        case Ingredient::HotSauce:
            speckles(cr, cx, cy, rx * 0.85, ry * 0.8, hex(0xf6d36b), int(24 * s) + 3, 3.5 * s, 3);
            shine(cr, cx - rx * 0.3, cy - ry * 0.35, rx * 0.3, ry * 0.18, 0.4);
            break;
        case Ingredient::ChickPea: {
            unsigned seed = 13;
            // Same scheme as the salad, with smaller pieces: 38 in a bowl and 11 on a spoon.
            for (int i = 0; i < int(34 * s * s) + 4; ++i) {
                const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed));
                const double x = cx + std::cos(a) * rx * d * 0.9, y = cy + std::sin(a) * ry * d * 0.85;
                ellipse(cr, x, y, 12 * s, 11 * s);
                fillShaded(cr, pal::chickpea, y - 11 * s, y + 11 * s, 2.5);
            }
            break;
        }
        case Ingredient::Mint: {
            unsigned seed = 17;
            for (int i = 0; i < int(16 * s * s) + 3; ++i) {
                const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed));
                // The radius factors are tighter than for the salad because a leaf is larger, 40
                // px at full scale. Odd leaves take the plain mint and even ones the lighter
                // shade.
                leaf(cr, cx + std::cos(a) * rx * d * 0.8, cy + std::sin(a) * ry * d * 0.75, 40 * s, rnd(seed) * 3, i % 2 ? pal::mint : lighter(pal::mint, 0.2));
            }
            break;
        }
        case Ingredient::Sour:
            for (int i = 0; i < 2; ++i) {
                // The slices lie on either side of the centre, the right one lower. In a bowl they
                // are 51.6 px apart with a radius of 26, so they just touch over each other.
                const double x = cx - rx * 0.3 + i * rx * 0.6, y = cy - ry * 0.1 + i * ry * 0.2;
                ellipse(cr, x, y, 26 * s, 20 * s);
                fillOutlined(cr, pal::lemon, 3);
                ellipse(cr, x, y, 19 * s, 14 * s);
                fillOnly(cr, hex(0xfbf1a6));
            }
            speckles(cr, cx, cy, rx * 0.9, ry * 0.8, pal::white, int(12 * s) + 2, 5 * s, 31);
            break;
    }
    // Lifting the clip before the rim is stroked matters: under it, the outer half of the line
    // would be cut away.
    cairo_restore(cr);
    ellipse(cr, cx, cy, rx, ry);
    strokeOnly(cr, outlineOf(baseColor(k)), 3, 0.7);
}

// Three strokes along one line build the handle: a 20 px dark one, a 12 px wooden one that leaves
// 4 px of edge on each side, and a thin highlight raised by 3 px. The path is set again each time
// because a stroke consumes it.
void spoonHandle(cairo_t* cr, double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokeOnly(cr, outlineOf(pal::wood), 20);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    strokeOnly(cr, pal::wood, 12);
    cairo_move_to(cr, x0 + (x1 - x0) * 0.2, y0 + (y1 - y0) * 0.2 - 3);
    cairo_line_to(cr, x1 - 4, y1 - 3);
    strokeOnly(cr, lighter(pal::wood, 0.35), 3, 0.7);
}

void bowl(cairo_t* cr, const BowlInfo& b, bool withSpoon) {
    const double cx = 110, cy = 70;
    softShadow(cr, cx, 140, 100, 16);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 100, cy);
    // Control points 70 px down pull the curve only three quarters of that way, so the bowl's
    // lowest point is at y = 122.5. The straight top edge is hidden later by the rim ellipse.
    cairo_curve_to(cr, cx - 98, cy + 70, cx + 98, cy + 70, cx + 100, cy);
    cairo_close_path(cr);
    fillShaded(cr, b.glaze, cy, cy + 60);
    // A band of small diamonds, as on hand-painted bowls.
    for (int i = -3; i <= 3; ++i) {
        // The outer diamonds sit higher, 7.5 px at i = 3 or -3, so the band bends with the bowl's
        // side.
        const double x = cx + i * 26, y = cy + 30 - std::abs(i) * 2.5;
        cairo_new_path(cr);
        cairo_move_to(cr, x, y - 8);
        cairo_line_to(cr, x + 7, y);
        cairo_line_to(cr, x, y + 8);
        cairo_line_to(cr, x - 7, y);
        cairo_close_path(cr);
        fillOnly(cr, pal::cream, 0.85);
    }
    ellipse(cr, cx, cy, 100, 30);
    fillOutlined(cr, lighter(b.glaze, 0.3));
    contents(cr, b.kind, cx, cy + 2, 86, 22);
    if (withSpoon) {
        // The handle comes first and a darker patch of the ingredient goes over its lower end,
        // which makes the spoon look sunk into the food.
        spoonHandle(cr, cx + 10, cy - 2, cx + 96, cy - 62);
        ellipse(cr, cx + 4, cy + 2, 26, 10);
        fillOnly(cr, darker(baseColor(b.kind), 0.15), 0.9);
    }
}

void spoon(cairo_t* cr, const BowlInfo& b) {
    spoonHandle(cr, 62, 70, 150, 16);
    ellipse(cr, 56, 78, 46, 30);
    fillShaded(cr, pal::metal, 48, 108);
    // Smaller than the metal ellipse on both axes, so a rim of the spoon stays visible. The radius
    // of 38 also makes contents shrink its pieces.
    contents(cr, b.kind, 56, 74, 38, 20);
}

void breadPile(cairo_t* cr, Base base) {
    const double cx = 130;
    softShadow(cr, cx, 182, 120, 16);
    // A wooden board under the stack.
    roundRect(cr, 14, 150, 232, 34, 14);
    fillShaded(cr, pal::wood, 150, 184);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 30 + i * 55, 160);
        cairo_line_to(cr, 60 + i * 55, 160);
        strokeOnly(cr, pal::woodDark, 2, 0.5);
    }
    Toppings plain;
    if (base == Base::Container) {
        // Three containers stand at x 66, 130 and 194, the middle one 8 px higher, and a fourth
        // goes on top of them. Containers skip the stacking used for bread.
        for (int i = 0; i < 3; ++i) drawProduct(cr, Base::Container, plain, cx - 64 + i * 64, 112 - (i == 1) * 8, 0.58);
        drawProduct(cr, Base::Container, plain, cx, 54, 0.58);
        return;
    }
    // Painted from the bottom up, so each bread overlaps the one beneath. Centres rise by 16 px,
    // from y = 138 to 90, and swing 4 px left and right to look hand-stacked.
    for (int i = 0; i < 4; ++i) drawProduct(cr, base, plain, cx + (i % 2 ? 4 : -4), 138 - i * 16, 0.86);
}

void fryer(cairo_t* cr, bool cooking) {
    const double cx = 160, cy = 100;
    softShadow(cr, cx, 214, 140, 18);
    // Two handles.
    for (int side : {-1, 1}) {
        roundRect(cr, cx + side * 150 - 24, cy + 6, 48, 22, 10);
        fillOutlined(cr, hex(0x3a3330));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 136, cy);
    cairo_line_to(cr, cx - 118, cy + 96);
    cairo_curve_to(cr, cx - 80, cy + 116, cx + 80, cy + 116, cx + 118, cy + 96);
    cairo_line_to(cr, cx + 136, cy);
    cairo_close_path(cr);
    fillShaded(cr, hex(0x55504c), cy, cy + 110);
    ellipse(cr, cx, cy, 136, 42);
    fillOutlined(cr, hex(0x6e6864));
    ellipse(cr, cx, cy + 4, 118, 32);
    // The bright centre of the oil lies up and to the left. The gradient is filled straight into
    // the ellipse set just before, so nothing may touch the path in between.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - 30, cy - 6, 10, cx, cy + 4, 120);
    cairo_pattern_add_color_stop_rgb(g, 0, 1.0, 0.86, 0.45);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.86, 0.6, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    if (cooking) {
        unsigned seed = 77;
        for (int i = 0; i < 22; ++i) {
            const double a = rnd(seed) * 2 * M_PI, d = std::sqrt(rnd(seed));
            // Bubble centres stay within 100 x 24 px of the middle, inside the oil's 118 x 32
            // ellipse.
            const double x = cx + std::cos(a) * 100 * d, y = cy + 4 + std::sin(a) * 24 * d;
            ellipse(cr, x, y, 4 + 5 * rnd(seed), 3 + 3 * rnd(seed));
            strokeOnly(cr, hex(0xfff3c4), 2.5, 0.9);
        }
        // Five balls run from x = 88 to 232 in steps of 36, every second one 8 px lower. They come
        // after the bubbles and so lie over them.
        for (int i = 0; i < 5; ++i) falafelBall(cr, cx - 72 + i * 36, cy + 2 + (i % 2) * 8, 17);
        for (int i = 0; i < 3; ++i) {
            const double x = cx - 60 + i * 60;
            cairo_move_to(cr, x, cy - 30);
            cairo_curve_to(cr, x - 16, cy - 50, x + 16, cy - 66, x, cy - 90);
            strokeOnly(cr, {1, 1, 1}, 9, 0.55);
        }
    } else {
        shine(cr, cx - 40, cy - 6, 46, 8, 0.4);
    }
    // A wire basket rim.
    ellipse(cr, cx, cy + 4, 118, 32);
    // Stroked after the food in both states, so the rim passes in front of anything that reaches
    // the oil's edge.
    strokeOnly(cr, hex(0x3a3330), 5);
}

// Levels 1 to 3 differ in body colour and in the number of working burners, and level 3 adds two
// stars. The size is fixed to the 660 x 200 picture that addKitchen registers.
void stove(cairo_t* cr, int level) {
    const double w = 660, h = 200;
    const Rgb body = level == 3 ? pal::copper : level == 2 ? hex(0x8f98a3) : hex(0x6f757d);
    softShadow(cr, w / 2, h - 10, w * 0.48, 16);
    roundRect(cr, 12, 40, w - 24, h - 60, 22);
    fillShaded(cr, body, 40, h - 20);
    roundRect(cr, 24, 52, w - 48, 40, 14);
    fillOnly(cr, lighter(body, 0.2), 0.7);
    // Knobs on the front, one per burner that works at this level.
    for (int i = 0; i < 3; ++i) {
        const double x = 110 + i * 220;
        // Level 2 lights the burners at i = 0 and 1. The max keeps the first one lit even for a
        // level below 1.
        const bool on = i < std::max(1, level);
        ellipse(cr, x, 148, 18, 18);
        fillOutlined(cr, on ? hex(0x2e2a28) : hex(0x9a948e));
        cairo_move_to(cr, x, 136);
        cairo_line_to(cr, x, 148);
        strokeOnly(cr, {1, 1, 1}, 4, 0.8);
        // The burner ring with its flame.
        ellipse(cr, x, 62, 74, 16);
        fillOutlined(cr, hex(0x2e2a28));
        if (on)
            for (int f = -3; f <= 3; ++f) {
                // Seven flames stand 18 px apart, from 54 px left of the burner's centre to 54 px
                // right, drawn over the ring so that they seem to rise from it.
                const double fx = x + f * 18;
                cairo_new_path(cr);
                cairo_move_to(cr, fx - 7, 60);
                cairo_curve_to(cr, fx - 6, 48, fx + 2, 44, fx, 36);
                cairo_curve_to(cr, fx + 8, 46, fx + 8, 52, fx + 7, 60);
                cairo_close_path(cr);
                fillOnly(cr, hex(0x5aa9f0), 0.9);
            }
    }
    if (level == 3)
        for (int i = 0; i < 2; ++i) {
            star(cr, 40 + i * (w - 80), 110, 12, 5, 4);
            fillOnly(cr, {1, 1, 1}, 0.9);
        }
}

void teaPot(cairo_t* cr, bool pouring) {
    const double cx = 100, cy = 112;
    // The pouring pot leans over its cup: the game moves it 0.85 units to the right while it
    // pours, so the picture is mirrored and the stream falls 0.9 units left of its centre,
    // straight into the cup in front of the burner.
    if (pouring) {
        // Maps x to 220 - x, so the stream's end at 203 comes out at 17. This flip is set before
        // the save below and stays in force after the function returns, so nothing that needs
        // normal coordinates should follow on the same context.
        cairo_translate(cr, 220, 0);
        cairo_scale(cr, -1, 1);
        // The stream of tea from the spout towards the cup below.
        cairo_move_to(cr, 198, 136);
        cairo_curve_to(cr, 206, 160, 204, 190, 203, 218);
        strokeOnly(cr, hex(0x8a3a12), 12);
        cairo_move_to(cr, 198, 136);
        cairo_curve_to(cr, 206, 160, 204, 190, 203, 218);
        strokeOnly(cr, pal::tea, 7);
    }
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Coming after the translate, the turn is about the pot's centre. It is clockwise and dips the
    // spout on the right; the flip above then shows it on the left.
    if (pouring) cairo_rotate(cr, 0.6);
    // Only a standing pot gets a shadow, as a tilted one is off the stove.
    if (!pouring) softShadow(cr, 0, 76, 70, 12);
    // Spout.
    cairo_new_path(cr);
    cairo_move_to(cr, 40, 10);
    cairo_curve_to(cr, 70, 0, 74, -30, 92, -44);
    cairo_line_to(cr, 98, -36);
    cairo_curve_to(cr, 84, -18, 84, 20, 48, 38);
    cairo_close_path(cr);
    fillShaded(cr, pal::metal, -44, 38);
    // Handle.
    cairo_new_path(cr);
    // Half a circle through pi, so the handle bulges to the left. Handle and spout come before the
    // body, which then covers the spout's root.
    cairo_arc(cr, -62, 2, 30, M_PI * 0.5, M_PI * 1.5);
    strokeOnly(cr, outlineOf(pal::copper), 16);
    cairo_arc(cr, -62, 2, 30, M_PI * 0.5, M_PI * 1.5);
    strokeOnly(cr, pal::copper, 9);
    // Body.
    cairo_new_path(cr);
    cairo_move_to(cr, -40, -42);
    cairo_curve_to(cr, -90, -20, -84, 66, -30, 70);
    cairo_line_to(cr, 30, 70);
    cairo_curve_to(cr, 84, 66, 90, -20, 40, -42);
    cairo_close_path(cr);
    fillShaded(cr, pal::metal, -42, 70);
    cairo_move_to(cr, -70, 20);
    cairo_curve_to(cr, -30, 34, 30, 34, 70, 20);
    strokeOnly(cr, pal::copper, 8);
    shine(cr, -36, -6, 14, 26, 0.55);
    // Lid and knob.
    ellipse(cr, 0, -44, 44, 12);
    fillOutlined(cr, lighter(pal::metal, 0.2));
    cairo_new_path(cr);
    cairo_move_to(cr, -26, -48);
    cairo_curve_to(cr, -22, -78, 22, -78, 26, -48);
    cairo_close_path(cr);
    fillShaded(cr, pal::metal, -78, -48);
    ellipse(cr, 0, -82, 11, 11);
    fillOutlined(cr, pal::copper);
    cairo_restore(cr);
}

void trash(cairo_t* cr) {
    const double cx = 90;
    softShadow(cr, cx, 200, 76, 10);
    taper(cr, cx, 50, 196, 66, 54);
    fillShaded(cr, hex(0x4f9a63), 50, 196);
    for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, cx + i * 30, 72);
        // The outer ribs move in from 30 to 26 px off centre, following the can as it narrows
        // towards the bottom.
        cairo_line_to(cr, cx + i * 26, 182);
        strokeOnly(cr, hex(0x3d7a4e), 8);
    }
    roundRect(cr, cx - 76, 32, 152, 24, 10);
    fillShaded(cr, hex(0x5fb176), 32, 56);
    roundRect(cr, cx - 22, 14, 44, 22, 9);
    fillOutlined(cr, hex(0x5fb176));
    shine(cr, cx - 40, 100, 8, 34, 0.3);
}

// A cash pile by how much it holds: 0 a few coins, 1 a note and two stacks, 2 a heap of notes
// and three stacks.
void cashPile(cairo_t* cr, int size) {
    // The size picks a row of the order table below, so it must be 0, 1 or 2. It also sets the
    // number of notes: none, one or three.
    softShadow(cr, 100, 124, 50 + 20 * size, 14);
    // Banknotes fanned behind the coins.
    for (int i = 0; i < (size == 2 ? 3 : size); ++i) {
        cairo_save(cr);
        cairo_translate(cr, 96 + i * 8, 70);
        // Each further note turns by 0.3 and shifts 8 px right, giving angles of -0.35, -0.05 and
        // 0.25 for the full fan.
        cairo_rotate(cr, -0.35 + i * 0.3);
        roundRect(cr, -56, -28, 112, 56, 8);
        fillShaded(cr, hex(0x7cc47a), -28, 28);
        roundRect(cr, -46, -20, 92, 40, 6);
        strokeOnly(cr, hex(0x4e8f4f), 3);
        ellipse(cr, 0, 0, 14, 14);
        strokeOnly(cr, hex(0x4e8f4f), 3);
        cairo_restore(cr);
    }
    // The middle stack is drawn last, in front.
    const double stacks[3][3] = {{100, 118, 5}, {54, 110, 4}, {146, 112, 3}};
    // Each row lists the stacks to draw for one size, back to front, with -1 for an unused slot. A
    // stack holds its x, the y of its lowest coin and its number of coins.
    const int order[3][3] = {{0, -1, -1}, {1, 0, -1}, {1, 2, 0}};
    for (const int i : order[size]) {
        if (i < 0) continue;
        // The small pile uses only the middle stack and takes three coins off it, leaving 5 - 3 =
        // 2. Coins are laid from the bottom up, 9 px apart, so each covers part of the one below.
        for (int k = 0; k < int(stacks[i][2]) - (size == 0 ? 3 : 0); ++k) {
            ellipse(cr, stacks[i][0], stacks[i][1] - k * 9, 30, 11);
            fillShaded(cr, pal::gold, stacks[i][1] - k * 9 - 11, stacks[i][1] - k * 9 + 11, 3.5);
        }
    }
    // The loose coin lies beside the short stack in the small pile; otherwise it stands at the top
    // of the middle stack, in front of the notes.
    coin(cr, size == 0 ? 128 : 100, size == 0 ? 112 : 70, 24);
}

}  // namespace

void addKitchen(Registry& reg) {
    const struct {
        const char* path;
        Base base;
    } piles[] = {{"Hummus/BreadPile", Base::Regular}, {"Hummus/HamamPile", Base::Hamam},
                 {"Hummus/ContainerPile", Base::Container}};
    for (const auto& p : piles) {
        // A copy for the lambdas to capture by value, so they do not depend on the local piles
        // array. The locked silhouette uses the same drawing and size and lines up with the open
        // one.
        const Base b = p.base;
        reg.add(p.path, 260, 200, [b](cairo_t* cr) { breadPile(cr, b); });
        reg.addSilhouette(std::string(p.path) + "Locked", 260, 200, [b](cairo_t* cr) { breadPile(cr, b); });
    }
    for (const BowlInfo& b : kBowls) {
        // As a std::string the name can be joined to the literals below with +, which two plain
        // character pointers could not.
        const std::string stem = b.name;
        // Capturing by reference works here because the loop variable refers to a row of the
        // static kBowls table, not to a local copy.
        reg.add("Hummus/Bowl" + stem, 220, 160, [&b](cairo_t* cr) { bowl(cr, b, false); });
        // The suffix and the prefix mean different pictures: BowlHummusSpoon is the bowl with a
        // spoon resting in it, SpoonHummus the loose spoon with its load.
        reg.add("Hummus/Bowl" + stem + "Spoon", 220, 160, [&b](cairo_t* cr) { bowl(cr, b, true); });
        reg.addSilhouette("Hummus/Bowl" + stem + "Locked", 220, 160, [&b](cairo_t* cr) { bowl(cr, b, false); });
        reg.add("Hummus/Spoon" + stem, 160, 120, [&b](cairo_t* cr) { spoon(cr, b); });
    }
    reg.add("Hummus/FryerEmpty", 320, 240, [](cairo_t* cr) { fryer(cr, false); });
    reg.add("Hummus/FryerCooking", 320, 240, [](cairo_t* cr) { fryer(cr, true); });
    for (int lvl = 1; lvl <= 3; ++lvl)
        reg.add("Hummus/TeaStove" + std::to_string(lvl), 660, 200, [lvl](cairo_t* cr) { stove(cr, lvl); });
    reg.add("Hummus/TeaPot", 220, 220, [](cairo_t* cr) { teaPot(cr, false); });
    reg.add("Hummus/TeaPotPouring", 220, 220, [](cairo_t* cr) { teaPot(cr, true); });
    reg.addLocked("Hummus/PlaceLocked", 220, 150, [](cairo_t* cr) {
        roundRect(cr, 12, 20, 196, 116, 24);
        fillShaded(cr, pal::wood, 20, 136);
        roundRect(cr, 28, 34, 164, 88, 18);
        strokeOnly(cr, pal::woodDark, 3, 0.6);
    });
    // A free place: a linen mat on the counter, where the next product will land.
    reg.add("Hummus/PlaceMat", 220, 150, [](cairo_t* cr) {
        softShadow(cr, 110, 132, 96, 12);
        roundRect(cr, 12, 22, 196, 110, 26);
        fillShaded(cr, lighter(pal::sand, 0.35), 22, 132, 4);
        roundRect(cr, 26, 34, 168, 86, 18);
        const double dash[] = {10, 8};
        cairo_set_dash(cr, dash, 2, 0);
        strokeOnly(cr, pal::teal, 4, 0.55);
        // The dash pattern belongs to the context and outlives the stroke, so it is cleared here
        // to keep later lines solid.
        cairo_set_dash(cr, nullptr, 0, 0);
    });
    reg.add("Hummus/Trash", 180, 210, trash);
    // The name without a suffix is the largest pile, size 2.
    reg.add("Common/CashPile", 200, 140, [](cairo_t* cr) { cashPile(cr, 2); });
    reg.add("Common/CashPileMedium", 200, 140, [](cairo_t* cr) { cashPile(cr, 1); });
    reg.add("Common/CashPileSmall", 200, 140, [](cairo_t* cr) { cashPile(cr, 0); });
    reg.add("Common/Coin", 80, 80, [](cairo_t* cr) { coin(cr, 40, 40, 34); });
    reg.add("Common/Diamond", 80, 80, [](cairo_t* cr) { gem(cr, 40, 42, 34); });
}

}  // namespace art
