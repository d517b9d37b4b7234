// Full-screen backgrounds (1920 x 1080 px, sized by the scenes to the 35.6 x 20 camera), the
// hummus restaurant's serving counter and the world map's restaurant buildings.
#include <cmath>

#include "Art.h"
#include "Decor.h"
#include "Food.h"

namespace art {
namespace {

constexpr int W = 1920, H = 1080;

void archWindow(cairo_t* cr, double x, double y, double w, double h) {
    auto arch = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + inset, y + h);
        cairo_line_to(cr, x + inset, y + w / 2);
        cairo_arc(cr, x + w / 2, y + w / 2, w / 2 - inset, M_PI, 2 * M_PI);
        cairo_line_to(cr, x + w - inset, y + h);
        cairo_close_path(cr);
    };
    arch(0);
    fillOutlined(cr, pal::cream, 6);
    arch(16);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.55, 0.8, 0.95);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.85, 0.93, 0.98);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    strokeOnly(cr, pal::woodDark, 5);
    cairo_move_to(cr, x + w / 2, y + 16);
    cairo_line_to(cr, x + w / 2, y + h);
    cairo_move_to(cr, x + 16, y + h * 0.6);
    cairo_line_to(cr, x + w - 16, y + h * 0.6);
    strokeOnly(cr, pal::woodDark, 6);
}

void tileBand(cairo_t* cr, double y, double h, Rgb a, Rgb b) {
    cairo_rectangle(cr, 0, y, W, h);
    fillOnly(cr, a);
    for (double x = 0; x < W + h; x += h) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, y + 6);
        cairo_line_to(cr, x + h / 2 - 6, y + h / 2);
        cairo_line_to(cr, x, y + h - 6);
        cairo_line_to(cr, x - h / 2 + 6, y + h / 2);
        cairo_close_path(cr);
        fillOnly(cr, b);
        ellipse(cr, x + h / 2, y + h / 2, h * 0.12, h * 0.12);
        fillOnly(cr, pal::cream);
    }
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, W, y);
    cairo_move_to(cr, 0, y + h);
    cairo_line_to(cr, W, y + h);
    strokeOnly(cr, pal::outline, 4, 0.6);
}

void hummusBackground(cairo_t* cr) {
    // The dining room wall behind the customers.
    cairo_rectangle(cr, 0, 0, W, 380);
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, 380);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.96, 0.84, 0.64);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.92, 0.74, 0.52);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    for (int i = 0; i < 5; ++i) archWindow(cr, 110 + i * 390, 40, 190, 250);
    // The lamps, chairs and tables a new restaurant has are drawn last, over the vignette, where
    // the layout puts them; bought steps are the level's own pieces, drawn over them.
    tileBand(cr, 300, 46, pal::tile, hex(0xf2c14e));
    // The kitchen worktop where the stations stand.
    cairo_rectangle(cr, 0, 346, W, H - 346);
    g = cairo_pattern_create_linear(0, 346, 0, H);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.80, 0.58, 0.38);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.66, 0.44, 0.27);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    unsigned seed = 99;
    for (double y = 420; y < H; y += 92) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, W, y);
        strokeOnly(cr, pal::woodDark, 4, 0.45);
        for (int k = 0; k < 4; ++k) {
            const double x = rnd(seed) * W;
            cairo_move_to(cr, x, y - 92);
            cairo_line_to(cr, x, y);
            strokeOnly(cr, pal::woodDark, 3, 0.35);
            ellipse(cr, rnd(seed) * W, y - 40, 30 + 40 * rnd(seed), 6);
            strokeOnly(cr, pal::woodDark, 2, 0.25);
        }
    }
    // A soft vignette keeps the eye in the middle.
    g = cairo_pattern_create_radial(W / 2, H * 0.55, H * 0.3, W / 2, H * 0.55, W * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.08, 0, 0.35);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    drawRoomAtStepZero(cr, FK_LAYOUTS_DIR "/hummus.json", W, H);
}

// The grill room: a terracotta wall of brick behind the customers, copper lanterns, a band of
// red and black tiles, and a floor of warm stone slabs where the grill and its stations stand.
void grillBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, W, 380);
    fillLinear(cr, 0, 0, 0, 380, {{0, hex(0xde946b)}, {1, hex(0xc7734f)}});
    for (int row = 0; row * 34 < 300; ++row)
        for (double x = (row % 2) * -40; x < W; x += 80) {
            roundRect(cr, x + 3, row * 34 + 3, 74, 28, 5);
            strokeOnly(cr, hex(0xa5502f), 2.5, 0.35);
        }
    // A window behind each seat (x -12, -4, 4, 12); the furniture is drawn last (see the hummus
    // room).
    for (int i = 0; i < 4; ++i) archWindow(cr, 213 + i * 432, 50, 200, 240);
    // Strings of dried red peppers high on the wall, beside the clock and the pause button and
    // clear of the first and last customers' bubbles (the corners below are the plants').
    for (int i = 0; i < 2; ++i) {
        const double x = 173 + i * 1527;
        ellipse(cr, x, 20, 7, 7);
        fillOutlined(cr, pal::woodDark, 2);
        cairo_move_to(cr, x, 20);
        cairo_line_to(cr, x, 138);
        strokeOnly(cr, pal::ink, 3);
        for (int k = 0; k < 5; ++k) {
            const double y = 30 + k * 24, side = k % 2 ? 1 : -1;
            cairo_new_path(cr);
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + side * 22, y + 2, x + side * 30, y + 14, x + side * 34, y + 30);
            cairo_curve_to(cr, x + side * 20, y + 20, x + side * 8, y + 12, x, y + 8);
            cairo_close_path(cr);
            fillOutlined(cr, k % 3 ? pal::chili : hex(0xe0602a), 3);
        }
    }
    tileBand(cr, 300, 46, hex(0x8e2f22), hex(0x2f2624));
    // The kitchen floor of stone slabs.
    cairo_rectangle(cr, 0, 346, W, H - 346);
    fillLinear(cr, 0, 346, 0, H, {{0, hex(0xbd9e85)}, {1, hex(0x947863)}});
    unsigned seed = 47;
    for (double y = 346; y < H; y += 122)
        for (double x = (int(y) / 122 % 2) * -90; x < W; x += 180) {
            roundRect(cr, x + 5, y + 5, 170, 112, 10);
            fillOnly(cr, rnd(seed) < 0.5 ? hex(0xc7ad96) : hex(0xb39985), 0.35);
            roundRect(cr, x + 5, y + 5, 170, 112, 10);
            strokeOnly(cr, hex(0x6e5646), 3, 0.4);
        }
    cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H * 0.55, H * 0.3, W / 2, H * 0.55, W * 0.7);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.25, 0.06, 0, 0.4);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
    drawRoomAtStepZero(cr, FK_LAYOUTS_DIR "/grill.json", W, H);
}

// The serving counter: a worktop over a front of panels, each with an eight-pointed star.
void counter(cairo_t* cr, Rgb top, Rgb front, Rgb starColour) {
    const double w = W, h = 150;
    roundRect(cr, 0, 0, w, 34, 10);
    fillShaded(cr, top, 0, 34, 4);
    cairo_rectangle(cr, 0, 30, w, h - 30);
    fillShaded(cr, front, 30, h, 0);
    for (double x = 40; x < w; x += 160) {
        roundRect(cr, x, 52, 120, 76, 12);
        fillShaded(cr, darker(front, 0.12), 52, 128, 3);
        star(cr, x + 60, 90, 24, 11, 8);
        fillOnly(cr, starColour, 0.8);
    }
    cairo_move_to(cr, 0, 32);
    cairo_line_to(cr, w, 32);
    strokeOnly(cr, pal::outline, 4, 0.7);
}

void tree(cairo_t* cr, double x, double y, double s) {
    softShadow(cr, x, y + 8 * s, 40 * s, 10 * s);
    roundRect(cr, x - 8 * s, y - 40 * s, 16 * s, 48 * s, 5 * s);
    fillOutlined(cr, pal::woodDark, 3);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, x + (i - 1) * 22 * s, y - 60 * s - (i == 1) * 20 * s, 34 * s, 32 * s);
        fillShaded(cr, hex(0x5fa84a), y - 100 * s, y - 30 * s, 3);
    }
}

// A house: a pitched roof, or a flat roof with a small dome; two windows beside the door.
void house(cairo_t* cr, double x, double y, double s, Rgb wall, Rgb roof, bool domed) {
    softShadow(cr, x, y + 6, 60 * s, 10 * s);
    cairo_rectangle(cr, x - 50 * s, y - 70 * s, 100 * s, 70 * s);
    fillShaded(cr, wall, y - 70 * s, y, 4);
    cairo_new_path(cr);
    if (domed) {
        cairo_rectangle(cr, x - 56 * s, y - 78 * s, 112 * s, 10 * s);
        fillOutlined(cr, darker(wall, 0.15), 3);
        cairo_new_path(cr);
        cairo_arc(cr, x + 14 * s, y - 78 * s, 22 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, roof, 3);
    } else {
        cairo_move_to(cr, x - 60 * s, y - 66 * s);
        cairo_line_to(cr, x, y - 110 * s);
        cairo_line_to(cr, x + 60 * s, y - 66 * s);
        cairo_close_path(cr);
        fillOutlined(cr, roof, 4);
    }
    for (int side : {-1, 1}) {
        roundRect(cr, x + side * 30 * s - 9 * s, y - 52 * s, 18 * s, 18 * s, 4 * s);
        fillOutlined(cr, hex(0x9fd3ee), 2);
    }
    roundRect(cr, x - 12 * s, y - 36 * s, 24 * s, 36 * s, 6 * s);
    fillOutlined(cr, pal::woodDark, 3);
}

void mapBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, W, H);
    fillOnly(cr, pal::grass);
    unsigned seed = 5;
    for (int i = 0; i < 60; ++i) {
        ellipse(cr, rnd(seed) * W, rnd(seed) * H, 40 + 60 * rnd(seed), 14 + 10 * rnd(seed));
        fillOnly(cr, hex(0x7ab858), 0.6);
    }
    // The river and the sandy road that links the restaurants. The river runs a clear stretch of
    // grass east of the grill, so its bridge stands apart from the building.
    const auto river = [cr] {
        cairo_move_to(cr, 1570, -20);
        cairo_curve_to(cr, 1370, 300, 1870, 600, 1630, 1100);
    };
    river();
    strokeOnly(cr, hex(0x4f9fd0), 110);
    river();
    strokeOnly(cr, hex(0x8fd0f0), 80);
    cairo_move_to(cr, -20, 760);
    cairo_curve_to(cr, 500, 560, 900, 900, 1400, 640);
    cairo_curve_to(cr, 1600, 540, 1800, 560, 1960, 500);
    strokeOnly(cr, hex(0xc9a56e), 120);
    cairo_move_to(cr, -20, 760);
    cairo_curve_to(cr, 500, 560, 900, 900, 1400, 640);
    cairo_curve_to(cr, 1600, 540, 1800, 560, 1960, 500);
    strokeOnly(cr, pal::sand, 96);
    cairo_move_to(cr, -20, 760);
    cairo_curve_to(cr, 500, 560, 900, 900, 1400, 640);
    cairo_curve_to(cr, 1600, 540, 1800, 560, 1960, 500);
    cairo_set_dash(cr, (const double[]){30, 30}, 2, 0);
    strokeOnly(cr, pal::white, 6, 0.7);
    cairo_set_dash(cr, nullptr, 0, 0);
    // A plank bridge where the road crosses the river: the road's own curve, in wood, with
    // railings along both sides, only over the water.
    cairo_save(cr);
    cairo_rectangle(cr, 1618, 380, 126, 360);
    cairo_clip(cr);
    const auto road = [cr] {
        cairo_move_to(cr, -20, 760);
        cairo_curve_to(cr, 500, 560, 900, 900, 1400, 640);
        cairo_curve_to(cr, 1600, 540, 1800, 560, 1960, 500);
    };
    road();
    strokeOnly(cr, pal::woodDark, 136);
    road();
    strokeOnly(cr, pal::wood, 112);
    // The planks: short dashes across the deck, cut square (a round cap would close the gaps).
    road();
    cairo_set_dash(cr, (const double[]){5, 17}, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, 112);
    setRgb(cr, pal::woodDark, 0.55);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_restore(cr);
    // The road's middle at each end of the bridge; a rail joins the posts along each side.
    constexpr double kEnds[2][2] = {{1618, 569}, {1744, 547}};
    for (const double side : {-1.0, 1.0}) {
        cairo_move_to(cr, kEnds[0][0], kEnds[0][1] + side * 62);
        cairo_line_to(cr, kEnds[1][0], kEnds[1][1] + side * 62);
        strokeOnly(cr, pal::woodDark, 9);
        for (const auto& end : kEnds) {
            ellipse(cr, end[0], end[1] + side * 62, 11, 11);
            fillOutlined(cr, pal::woodDark, 3);
        }
    }
    // Trees, houses and clouds stand clear of the restaurants' name banners and of the totals
    // in the top left corner (x up to 700, y up to 170).
    const double trees[][3] = {{95, 330, 1.1}, {330, 870, 0.8}, {80, 980, 1.3}, {700, 1020, 1.1},
                               {1120, 980, 1.2}, {1835, 905, 1.2}, {1760, 200, 1.0}, {980, 120, 0.9},
                               {1860, 720, 1.0}, {130, 560, 0.9}};
    // A village of different houses: sizes, heights, flat roofs with domes, windows.
    const Rgb walls[] = {hex(0xf6e3c3), hex(0xf2d0a9), hex(0xe9e4da), hex(0xf0c9a0)};
    const Rgb roofs[] = {pal::terracotta, pal::tile, hex(0xc8553d), pal::teal};
    const double houses[][3] = {{330, 255, 0.8}, {560, 300, 1.05}, {780, 205, 0.75}, {1000, 290, 0.95},
                                {1210, 220, 0.85}, {1400, 300, 0.7}};
    for (int i = 0; i < 6; ++i)
        house(cr, houses[i][0], houses[i][1], houses[i][2], walls[i % 4], roofs[(i * 3) % 4], i % 3 == 1);
    for (const auto& t : trees) tree(cr, t[0], t[1], t[2]);
    for (int i = 1; i < 4; ++i) {
        const double x = 200 + i * 480, y = 60 + (i % 2) * 40;
        for (int k = 0; k < 3; ++k) {
            ellipse(cr, x + k * 50, y - (k == 1) * 20, 50, 30);
            fillOnly(cr, {1, 1, 1}, 0.85);
        }
    }
}

void building(cairo_t* cr, Rgb awning, bool grill) {
    const double cx = 260;
    softShadow(cr, cx, 420, 230, 20);
    cairo_rectangle(cr, 50, 150, 420, 266);
    fillShaded(cr, hex(0xf7e6c8), 150, 416);
    // Flat roof with a parapet of small arches.
    roundRect(cr, 36, 120, 448, 40, 10);
    fillShaded(cr, pal::terracotta, 120, 160);
    for (int i = 0; i < 7; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 70 + i * 63, 120, 22, M_PI, 2 * M_PI);
        fillOutlined(cr, pal::terracotta, 4);
    }
    // Sign board with the house dish.
    roundRect(cr, cx - 120, 30, 240, 96, 22);
    fillShaded(cr, pal::woodDark, 30, 126);
    ellipse(cr, cx, 78, 100, 36);
    fillOnly(cr, pal::cream);
    if (grill) {
        cairo_move_to(cr, cx - 80, 78);
        cairo_line_to(cr, cx + 80, 78);
        strokeOnly(cr, pal::steel, 6);
        for (int i = 0; i < 4; ++i) {
            roundRect(cr, cx - 62 + i * 34, 62, 28, 32, 10);
            fillShaded(cr, i % 2 ? hex(0x9c4a24) : hex(0x7d3a1c), 62, 94, 3);
        }
    } else {
        Toppings t;
        t.falafel = t.hummus = true;
        drawProduct(cr, Base::Regular, t, cx, 80, 0.5);
    }
    // Striped awning.
    for (int i = 0; i < 8; ++i) {
        cairo_new_path(cr);
        const double x = 40 + i * 55;
        cairo_move_to(cr, x, 196);
        cairo_line_to(cr, x + 55, 196);
        cairo_line_to(cr, x + 55, 246);
        cairo_arc(cr, x + 27.5, 246, 27.5, 0, M_PI);
        cairo_close_path(cr);
        fillShaded(cr, i % 2 ? pal::white : awning, 196, 274, 4);
    }
    // Door and windows.
    roundRect(cr, cx - 50, 290, 100, 126, 40);
    fillShaded(cr, pal::wood, 290, 416);
    ellipse(cr, cx + 30, 356, 7, 7);
    fillOnly(cr, pal::gold);
    for (int side : {-1, 1}) {
        roundRect(cr, cx + side * 150 - 60, 296, 120, 90, 14);
        fillShaded(cr, pal::sky, 296, 386);
        cairo_move_to(cr, cx + side * 150, 296);
        cairo_line_to(cr, cx + side * 150, 386);
        strokeOnly(cr, pal::woodDark, 5);
    }
    if (grill)
        for (int i = 0; i < 3; ++i) {
            ellipse(cr, 430 + i * 18, 90 - i * 34, 26 + i * 6, 20 + i * 4);
            fillOnly(cr, hex(0xd9d4cf), 0.85 - i * 0.2);
        }
    for (int side : {-1, 1}) tree(cr, cx + side * 212, 420, 0.8);
}

// The colours of a menu page's tiled backdrop.
struct MenuTiles {
    Rgb ground, star, line, dot;
};

void menuBackground(cairo_t* cr, const MenuTiles& c) {
    cairo_rectangle(cr, 0, 0, W, H);
    fillOnly(cr, c.ground);
    // Eight-pointed stars in a lattice, as on the restaurant's tiles.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 17; ++col) {
            const double x = col * 120 + (row % 2) * 60, y = row * 120;
            star(cr, x, y, 46, 30, 8);
            fillOnly(cr, c.star);
            star(cr, x, y, 46, 30, 8);
            strokeOnly(cr, c.line, 3);
            ellipse(cr, x, y, 10, 10);
            fillOnly(cr, c.dot);
        }
    cairo_pattern_t* g = cairo_pattern_create_radial(W / 2, H / 2, H * 0.2, W / 2, H / 2, W * 0.65);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.85, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.4, 0.2, 0.05, 0.3);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
}

// A restaurant's name on the map: a banner in its awning's colour, hung above the building.
void restaurantSign(cairo_t* cr, Lang l, bool grill) {
    ribbon(cr, 350, 88, 540, 110, grill ? pal::red : pal::green, pick(grill ? kGrillRestName : kHummusRestName, l),
           60);
}

}  // namespace

void addScenery(Registry& reg) {
    reg.add("Hummus/Background", W, H, hummusBackground);
    reg.add("Hummus/Counter", W, 150, [](cairo_t* cr) { counter(cr, hex(0xf3eee6), pal::wood, pal::gold); });
    reg.add("Mashawi/Background", W, H, grillBackground);
    reg.add("Mashawi/Counter", W, 150, [](cairo_t* cr) { counter(cr, hex(0x5e534e), hex(0x9a4a2c), pal::gold); });
    reg.add("Map/Background", W, H, mapBackground);
    reg.add("Map/FalafelRest", 520, 440, [](cairo_t* cr) { building(cr, pal::green, false); });
    reg.add("Map/MashawiRest", 520, 440, [](cairo_t* cr) { building(cr, pal::red, true); });
    reg.addLocalized("Map/FalafelSign", 700, 180, [](cairo_t* cr, Lang l) { restaurantSign(cr, l, false); });
    reg.addLocalized("Map/MashawiSign", 700, 180, [](cairo_t* cr, Lang l) { restaurantSign(cr, l, true); });
    reg.add("Menu/Background", W, H, [](cairo_t* cr) {
        menuBackground(cr, {hex(0xf0c98f), hex(0xe8b576), hex(0xd49a58), hex(0xfbe3b8)});
    });
    // The grill's menu: charcoal tiles with glowing ember dots.
    reg.add("Menu/MashawiBackground", W, H, [](cairo_t* cr) {
        menuBackground(cr, {hex(0x7a3424), hex(0x8f4430), hex(0x5e2418), hex(0xf2a25a)});
    });
}

}  // namespace art
