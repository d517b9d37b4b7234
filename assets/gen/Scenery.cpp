// Full-screen backgrounds (1920 x 1080 px, sized by the scenes to the 35.6 x 20 camera), the
// hummus restaurant's serving counter and the world map's restaurant buildings.
#include <cmath>

#include "Art.h"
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

void lantern(cairo_t* cr, double x, double y) {
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, y - 40);
    strokeOnly(cr, pal::ink, 3);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 20, y - 40);
    cairo_line_to(cr, x + 20, y - 40);
    cairo_line_to(cr, x + 30, y);
    cairo_line_to(cr, x + 18, y + 40);
    cairo_line_to(cr, x - 18, y + 40);
    cairo_line_to(cr, x - 30, y);
    cairo_close_path(cr);
    fillShaded(cr, pal::gold, y - 40, y + 40);
    ellipse(cr, x, y, 12, 20);
    fillOnly(cr, {1, 0.97, 0.8}, 0.9);
    ellipse(cr, x, y + 10, 90, 60);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y + 10, 0, x, y + 10, 90);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.5, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.9, 0.5, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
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
    for (int i = 0; i < 4; ++i) lantern(cr, 400 + i * 390, 90);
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
}

void counter(cairo_t* cr) {
    const double w = W, h = 150;
    roundRect(cr, 0, 0, w, 34, 10);
    fillShaded(cr, hex(0xf3eee6), 0, 34, 4);
    cairo_rectangle(cr, 0, 30, w, h - 30);
    fillShaded(cr, pal::wood, 30, h, 0);
    for (double x = 40; x < w; x += 160) {
        roundRect(cr, x, 52, 120, 76, 12);
        fillShaded(cr, darker(pal::wood, 0.12), 52, 128, 3);
        star(cr, x + 60, 90, 24, 11, 8);
        fillOnly(cr, pal::gold, 0.8);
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

void house(cairo_t* cr, double x, double y, double s, Rgb wall, Rgb roof) {
    softShadow(cr, x, y + 6, 60 * s, 10 * s);
    cairo_rectangle(cr, x - 50 * s, y - 70 * s, 100 * s, 70 * s);
    fillShaded(cr, wall, y - 70 * s, y, 4);
    cairo_new_path(cr);
    cairo_move_to(cr, x - 60 * s, y - 66 * s);
    cairo_line_to(cr, x, y - 110 * s);
    cairo_line_to(cr, x + 60 * s, y - 66 * s);
    cairo_close_path(cr);
    fillOutlined(cr, roof, 4);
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
    // The river and the sandy road that links the restaurants.
    cairo_move_to(cr, 1500, -20);
    cairo_curve_to(cr, 1300, 300, 1800, 600, 1560, 1100);
    strokeOnly(cr, hex(0x4f9fd0), 110);
    cairo_move_to(cr, 1500, -20);
    cairo_curve_to(cr, 1300, 300, 1800, 600, 1560, 1100);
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
    // A bridge where the road crosses the river.
    roundRect(cr, 1440, 540, 190, 110, 20);
    fillShaded(cr, pal::wood, 540, 650);
    const double trees[][3] = {{120, 200, 1.2}, {260, 140, 1.0}, {80, 980, 1.3}, {700, 1020, 1.1},
                               {1120, 980, 1.2}, {1800, 900, 1.2}, {1760, 200, 1.0}, {980, 120, 0.9},
                               {1250, 420, 1.0}, {440, 470, 0.9}};
    const Rgb walls[] = {hex(0xf6e3c3), hex(0xf2d0a9), hex(0xe9e4da)};
    const Rgb roofs[] = {pal::terracotta, pal::tile, hex(0xc8553d)};
    for (int i = 0; i < 6; ++i) house(cr, 360 + i * 250, 230 + (i % 2) * 60, 0.9, walls[i % 3], roofs[i % 3]);
    for (const auto& t : trees) tree(cr, t[0], t[1], t[2]);
    for (int i = 0; i < 4; ++i) {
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

void menuBackground(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, W, H);
    fillOnly(cr, hex(0xf0c98f));
    // Eight-pointed stars in a lattice, as on the restaurant's tiles.
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 17; ++col) {
            const double x = col * 120 + (row % 2) * 60, y = row * 120;
            star(cr, x, y, 46, 30, 8);
            fillOnly(cr, hex(0xe8b576));
            star(cr, x, y, 46, 30, 8);
            strokeOnly(cr, hex(0xd49a58), 3);
            ellipse(cr, x, y, 10, 10);
            fillOnly(cr, hex(0xfbe3b8));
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
    reg.add("Hummus/Counter", W, 150, counter);
    reg.add("Map/Background", W, H, mapBackground);
    reg.add("Map/FalafelRest", 520, 440, [](cairo_t* cr) { building(cr, pal::green, false); });
    reg.add("Map/MashawiRest", 520, 440, [](cairo_t* cr) { building(cr, pal::red, true); });
    reg.addLocalized("Map/FalafelSign", 700, 180, [](cairo_t* cr, Lang l) { restaurantSign(cr, l, false); });
    reg.addLocalized("Map/MashawiSign", 700, 180, [](cairo_t* cr, Lang l) { restaurantSign(cr, l, true); });
    reg.add("Menu/Background", W, H, menuBackground);
}

}  // namespace art
