// The dining room's furniture by upgrade step. Each step reads at a glance as better than the
// one before: more light and warmth, bigger and greener plants, richer wood, cloth and brass.
#include "Decor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

// A warm pool of light around (cx, cy).
void glow(cairo_t* cr, double cx, double cy, double r, double alpha) {
    ellipse(cr, cx, cy, r, r);
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.92, 0.55, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 0.85, 0.45, alpha * 0.4);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.85, 0.45, 0);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A hanging lantern in a 220 x 320 box, hung from the box's top edge: a plain brass one that
// brightens, then a bigger pierced one, then one with coloured glass and a tassel.
void lamp(cairo_t* cr, int step) {
    const double size = step >= 2 ? 1.75 : 1.45;
    const double y = 20;  // the lantern's middle
    glow(cr, 0, y + 10, 80 + 13 * step, 0.22 + 0.17 * step);
    cairo_move_to(cr, 0, -160);
    cairo_line_to(cr, 0, y - 44 * size);
    strokeOnly(cr, pal::ink, 4);
    const Rgb body = step >= 3 ? hex(0xe8a92a) : pal::gold;
    cairo_new_path(cr);
    cairo_move_to(cr, -20 * size, y - 40 * size);
    cairo_line_to(cr, 20 * size, y - 40 * size);
    cairo_line_to(cr, 30 * size, y);
    cairo_line_to(cr, 18 * size, y + 40 * size);
    cairo_line_to(cr, -18 * size, y + 40 * size);
    cairo_line_to(cr, -30 * size, y);
    cairo_close_path(cr);
    fillShaded(cr, body, y - 40 * size, y + 40 * size, 4);
    // The glass: pale and dim at first, then bright; coloured panes at the top step.
    const Rgb glass = step == 0 ? hex(0xf3e2a0) : hex(0xfff8d0);
    ellipse(cr, 0, y, 12 * size, 22 * size);
    fillOnly(cr, glass, 0.75 + 0.08 * step);
    if (step >= 2)
        for (int k = -1; k <= 1; k += 2) {
            ellipse(cr, k * 18 * size, y, 5 * size, 14 * size);
            fillOnly(cr, step >= 3 ? (k < 0 ? pal::red : pal::teal) : hex(0xfff3c0), 0.9);
        }
    if (step >= 2) {
        // A pierced cap with a little dome.
        cairo_new_path(cr);
        cairo_arc(cr, 0, y - 40 * size, 16 * size, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        fillOutlined(cr, body, 3);
        star(cr, 0, y + 14 * size, 6 * size, 3 * size, 8);
        fillOnly(cr, pal::white, 0.9);
    }
    if (step >= 3) {
        cairo_move_to(cr, 0, y + 40 * size);
        cairo_line_to(cr, 0, y + 70 * size);
        strokeOnly(cr, pal::red, 5);
        ellipse(cr, 0, y + 74 * size, 7, 9);
        fillOutlined(cr, pal::red, 2);
    }
}

// A potted plant standing on the box's bottom edge (300 x 340): a sprout, a leafy plant, a tall
// palm with flowers.
void plant(cairo_t* cr, int step) {
    const double bottom = 170;
    cairo_save(cr);
    cairo_translate(cr, 0, bottom);
    cairo_scale(cr, 1.25, 1.25);
    cairo_translate(cr, 0, -bottom);
    const double s = step <= 1 ? 0.55 : step == 2 ? 0.8 : 1.0;
    const double potTop = bottom - 90 * s;
    const double leafLen = step <= 1 ? 44 : step == 2 ? 84 : 112;
    const int leaves = step <= 1 ? 4 : step == 2 ? 7 : 10;
    for (int i = 0; i < leaves; ++i) {
        const double a = -M_PI / 2 + (i - (leaves - 1) / 2.0) * (step >= 3 ? 0.26 : 0.38);
        const double reach = leafLen * (1.0 - 0.25 * std::abs(i - (leaves - 1) / 2.0) / leaves);
        const double x = std::cos(a) * reach * 0.6, yy = potTop + std::sin(a) * reach * 0.9;
        cairo_move_to(cr, 0, potTop + 6);
        cairo_line_to(cr, x, yy);
        strokeOnly(cr, hex(0x3d7a2e), 5);
        leaf(cr, x, yy, reach * 0.75, a, i % 2 ? hex(0x4fa83d) : hex(0x5cb84a));
    }
    if (step >= 3)
        for (int i = 0; i < 4; ++i) {
            const double x = -60 + i * 40, yy = potTop - 120 - (i % 2) * 30;
            for (int p = 0; p < 5; ++p) {
                const double a = p * 2 * M_PI / 5;
                ellipse(cr, x + std::cos(a) * 8, yy + std::sin(a) * 8, 7, 7);
                fillOutlined(cr, i % 2 ? hex(0xf2789a) : pal::lemon, 2);
            }
            ellipse(cr, x, yy, 5, 5);
            fillOnly(cr, pal::orange);
        }
    const Rgb pot = step >= 3 ? pal::tile : step == 2 ? pal::terracotta : hex(0xc99067);
    cairo_new_path(cr);
    cairo_move_to(cr, -60 * s, potTop);
    cairo_line_to(cr, -44 * s, bottom - 4);
    cairo_line_to(cr, 44 * s, bottom - 4);
    cairo_line_to(cr, 60 * s, potTop);
    cairo_close_path(cr);
    fillShaded(cr, pot, potTop, bottom);
    roundRect(cr, -68 * s, potTop - 8, 136 * s, 22 * s, 8);
    fillOutlined(cr, lighter(pot, 0.15), 4);
    if (step >= 2) {
        cairo_move_to(cr, -52 * s, potTop + 40 * s);
        cairo_line_to(cr, 52 * s, potTop + 40 * s);
        strokeOnly(cr, step >= 3 ? pal::gold : pal::cream, 6 * s, 0.9);
    }
    cairo_restore(cr);
}

// A chair's back as it shows behind a seated customer (380 x 340): a bare stool back, a wooden
// chair with a cushion, a tall carved back, a high velvet back trimmed with brass.
void chair(cairo_t* cr, int step) {
    const Rgb wood = step >= 2 ? pal::woodDark : pal::wood;
    const double top = step <= 1 ? -60 : step == 2 ? -120 : -160;
    const double half = step <= 1 ? 120 : 140;
    // The bare chair stands inside every later one's outline, which covers it in the room.
    const double post = step == 0 ? 12 : 14, postX = step == 0 ? half - 10 : half;
    for (int side = -1; side <= 1; side += 2) {
        roundRect(cr, side * postX - post, top, 2 * post, 170 - top, 10);
        fillShaded(cr, wood, top, 170);
    }
    if (step == 0) {
        roundRect(cr, -postX, top + 20, 2 * postX, 26, 10);
        fillShaded(cr, wood, top + 20, top + 46);
        return;
    }
    const Rgb cloth = step == 1 ? pal::red : step == 2 ? pal::teal : hex(0x8e2441);
    if (step >= 3) {
        cairo_new_path(cr);
        cairo_move_to(cr, -half + 8, top + 60);
        cairo_curve_to(cr, -half + 8, top - 20, half - 8, top - 20, half - 8, top + 60);
        cairo_line_to(cr, half - 8, 150);
        cairo_line_to(cr, -half + 8, 150);
        cairo_close_path(cr);
        fillShaded(cr, pal::gold, top, 150);
    }
    const double inset = step >= 3 ? 22 : 14;
    roundRect(cr, -half + inset, top + inset, 2 * (half - inset), 150 - top - inset, step >= 2 ? 40 : 18);
    fillShaded(cr, cloth, top, 150);
    if (step >= 2) {
        star(cr, 0, top + 60, 30, 14, 8);
        fillOnly(cr, step >= 3 ? pal::gold : pal::cream, 0.85);
    } else {
        for (double y : {top + 40, top + 80}) {
            cairo_move_to(cr, -half + 30, y);
            cairo_line_to(cr, half - 30, y);
            strokeOnly(cr, pal::cream, 5, 0.8);
        }
    }
    if (step >= 2)
        for (int side = -1; side <= 1; side += 2) {
            ellipse(cr, side * half, top - 6, 16, 16);
            fillOutlined(cr, step >= 3 ? pal::gold : wood, 3);
        }
}

// A wall speaker (110 x 150): a small box, a wooden one with two cones, a big one with a blue
// glow and notes around it.
void speaker(cairo_t* cr, int step) {
    const double s = step <= 1 ? 0.72 : step == 2 ? 0.86 : 1.0;
    const double w = 90 * s, h = 128 * s;
    const Rgb box = step <= 1 ? hex(0x3d3a3a) : step == 2 ? pal::woodDark : hex(0x2b2a33);
    if (step >= 3) glow(cr, 0, 0, 60, 0.35);
    roundRect(cr, -w / 2, -h / 2, w, h, 12 * s);
    fillShaded(cr, box, -h / 2, h / 2, 4);
    const double cones[][2] = {{-0.22, 0.16}, {0.2, 0.3}};
    for (int i = step <= 1 ? 1 : 0; i < 2; ++i) {
        const double cy = cones[i][0] * h, r = cones[i][1] * w * 1.1;
        ellipse(cr, 0, cy, r, r);
        fillShaded(cr, hex(0x6b6767), cy - r, cy + r, 3);
        ellipse(cr, 0, cy, r * 0.4, r * 0.4);
        fillOnly(cr, step >= 3 ? hex(0x58d3f5) : hex(0x2a2727));
    }
}

// The television on its wall bracket (320 x 220): a small old set, a flat screen, a big one
// showing a match.
void tv(cairo_t* cr, int step) {
    if (step == 1) {
        roundRect(cr, -80, -60, 160, 120, 18);
        fillShaded(cr, hex(0x8a6a4a), -60, 60);
        roundRect(cr, -64, -46, 104, 88, 16);
        fillOnly(cr, hex(0x7fa9a0));
        for (int k = 0; k < 2; ++k) {
            ellipse(cr, 60, -20 + k * 30, 8, 8);
            fillOutlined(cr, pal::cream, 2);
        }
        cairo_move_to(cr, -10, -60);
        cairo_line_to(cr, -40, -100);
        cairo_move_to(cr, 10, -60);
        cairo_line_to(cr, 40, -100);
        strokeOnly(cr, pal::ink, 4);
        return;
    }
    const double w = step == 2 ? 240 : 300, h = step == 2 ? 150 : 190;
    if (step >= 3) glow(cr, 0, 0, 170, 0.2);
    roundRect(cr, -w / 2, -h / 2, w, h, 12);
    fillShaded(cr, hex(0x2e2b2a), -h / 2, h / 2, 4);
    const double iw = w - 20, ih = h - 20;
    roundRect(cr, -iw / 2, -ih / 2, iw, ih, 6);
    if (step == 2) {
        fillLinear(cr, 0, -ih / 2, 0, ih / 2, {{0, hex(0x82c8ee)}, {0.62, hex(0xbfe6f5)}, {0.63, hex(0x6fb552)}, {1, hex(0x4f9a34)}});
        ellipse(cr, iw * 0.25, -ih * 0.2, 16, 16);
        fillOnly(cr, pal::lemon);
        return;
    }
    // A football pitch with its lines, a ball and a score.
    fillLinear(cr, 0, -ih / 2, 0, ih / 2, {{0, hex(0x5cb65a)}, {1, hex(0x3f8f3d)}});
    cairo_move_to(cr, 0, -ih / 2);
    cairo_line_to(cr, 0, ih / 2);
    strokeOnly(cr, pal::white, 3, 0.8);
    ellipse(cr, 0, 0, 30, 30);
    strokeOnly(cr, pal::white, 3, 0.8);
    ellipse(cr, 40, 20, 10, 10);
    fillOutlined(cr, pal::white, 2);
    roundRect(cr, -iw / 2 + 8, -ih / 2 + 8, 70, 26, 6);
    fillOnly(cr, hex(0x222222), 0.8);
    TextStyle st;
    st.px = 20;
    st.strokeWidth = 0;
    text(cr, "2 - 1", -iw / 2 + 43, -ih / 2 + 21, st);
}

// A small table standing on the counter (200 x 160): plain wood, a white cloth, a cloth with a
// tea glass and a vase, a brass tray table with a lamp of flowers.
void table(cairo_t* cr, int step) {
    // Every step's top and legs stand where the plain table's do, and cover them.
    const double bottom = 80, topY = 0;
    const Rgb wood = step >= 2 ? pal::woodDark : pal::wood;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 50, topY + 10);
        cairo_line_to(cr, side * 62, bottom - 4);
        strokeOnly(cr, outlineOf(wood), 16);
        cairo_move_to(cr, side * 50, topY + 10);
        cairo_line_to(cr, side * 62, bottom - 4);
        strokeOnly(cr, wood, 10);
    }
    const Rgb top = step >= 3 ? pal::gold : wood;
    ellipse(cr, 0, topY, 90, 20);
    fillShaded(cr, top, topY - 20, topY + 20, 4);
    if (step == 1 || step == 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, -92, topY);
        cairo_curve_to(cr, -80, topY + 20, 80, topY + 20, 92, topY);
        cairo_line_to(cr, 80, topY + 40);
        cairo_curve_to(cr, 40, topY + 50, -40, topY + 50, -80, topY + 40);
        cairo_close_path(cr);
        fillShaded(cr, step == 2 ? hex(0xf6e6c4) : pal::white, topY, topY + 50, 3);
        if (step == 2)
            for (int i = -2; i <= 2; ++i) {
                cairo_move_to(cr, i * 30, topY + 14);
                cairo_line_to(cr, i * 34, topY + 44);
                strokeOnly(cr, pal::red, 4, 0.7);
            }
    }
    if (step >= 3)
        for (int i = -3; i <= 3; ++i) {
            ellipse(cr, i * 24, topY + 1, 4, 3);
            fillOnly(cr, pal::goldDark);
        }
    if (step >= 2) {
        cairo_save(cr);
        cairo_translate(cr, -36, topY - 36);
        cairo_scale(cr, 0.55, 0.55);
        teaGlass(cr, 0, 0, true);
        cairo_restore(cr);
        // A little vase with flowers.
        roundRect(cr, 22, topY - 42, 28, 40, 10);
        fillShaded(cr, step >= 3 ? pal::tile : pal::teal, topY - 42, topY - 2, 3);
        for (int k = 0; k < 3; ++k) {
            ellipse(cr, 26 + k * 10, topY - 52 - (k % 2) * 10, 8, 8);
            fillOutlined(cr, k % 2 ? hex(0xf2789a) : pal::lemon, 2);
        }
    }
}

}  // namespace

DecorBox decorBox(Decor d) {
    switch (d) {
        case Decor::Lamp: return {220, 320, 0};
        case Decor::Plant: return {300, 340, 1};
        case Decor::Chair: return {380, 340, 0};
        case Decor::Speaker: return {110, 150, 1};
        case Decor::TV: return {320, 220, 1};
        case Decor::Table: return {200, 160, 0};
    }
    return {1, 1, 0};
}

namespace {
constexpr std::pair<Decor, const char*> kPieces[] = {
    {Decor::Lamp, "Decor/Lamp"},       {Decor::Plant, "Decor/Plant"}, {Decor::Chair, "Decor/Chair"},
    {Decor::Speaker, "Decor/Speaker"}, {Decor::TV, "Decor/TV"},       {Decor::Table, "Decor/Table"}};
// The view the backgrounds fill, in world units (the layouts' 35.6 x 20, centred on 0, y up).
constexpr double kViewW = 35.6, kViewH = 20.0;
}  // namespace

bool decorOf(const char* stem, Decor& out) {
    for (const auto& [piece, name] : kPieces)
        if (std::string_view(stem) == name) {
            out = piece;
            return true;
        }
    return false;
}

bool drawRoomAtStepZero(cairo_t* cr, const char* layoutFile, int viewW, int viewH) {
    std::ifstream in(layoutFile);
    const nlohmann::json layout = nlohmann::json::parse(in, nullptr, false);
    if (layout.is_discarded() || !layout.contains("decor")) {
        std::fprintf(stderr, "fk_artgen: %s: no readable decor list\n", layoutFile);
        return false;
    }
    for (const nlohmann::json& piece : layout["decor"]) {
        Decor d;
        // A piece the room gains at a later step (the extra lamps) is not in a new one.
        if (!decorOf(piece.value("picture", "").c_str(), d) || decorBox(d).firstStep > 0 || piece.value("from", 0) > 1)
            continue;
        const DecorBox box = decorBox(d);
        const double x = piece["at"][0].get<double>(), y = piece["at"][1].get<double>();
        const double w = piece["size"][0].get<double>();
        cairo_save(cr);
        cairo_translate(cr, (x + kViewW / 2) / kViewW * viewW, (kViewH / 2 - y) / kViewH * viewH);
        const double scale = w / kViewW * viewW / box.w;
        cairo_scale(cr, scale, scale);
        drawDecor(cr, d, 0);
        cairo_restore(cr);
    }
    return true;
}

void drawDecor(cairo_t* cr, Decor d, int step) {
    switch (d) {
        case Decor::Lamp: lamp(cr, step); break;
        case Decor::Plant: plant(cr, step); break;
        case Decor::Chair: chair(cr, step); break;
        case Decor::Speaker: speaker(cr, step); break;
        case Decor::TV: tv(cr, step); break;
        case Decor::Table: table(cr, step); break;
    }
}

// Pictures of the steps bought; step 0 is in the backgrounds.
void addDecor(Registry& reg) {
    for (const auto& [piece, stem] : kPieces) {
        const DecorBox box = decorBox(piece);
        for (int step = std::max(1, box.firstStep); step < 4; ++step)
            reg.add(stem + std::to_string(step + 1), box.w, box.h, [piece, box, step](cairo_t* cr) {
                cairo_translate(cr, box.w / 2.0, box.h / 2.0);
                drawDecor(cr, piece, step);
            });
    }
}

}  // namespace art
