// The level's head-up display: clock gauge, goal bar, stars, experience bar, patience bar and
// the counters' badges. Bars come as a frame and a fill of the same size, so a fill image laid
// over its frame with a horizontal fill amount shows the bar's share.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

// The trough starts 14 px in from each edge, the same rectangle barFill paints, so a fill laid on
// top covers it exactly. For the 700 x 90 goal bar that is x 14 to 686 and 62 px high. Change the
// inset in both functions together. Corner radii are half the height, which makes the ends
// semicircles.
void barFrame(cairo_t* cr, double w, double h) {
    roundRect(cr, 4, 4, w - 8, h - 8, (h - 8) / 2);
    fillShaded(cr, pal::panelEdge, 4, h - 4);
    roundRect(cr, 14, 14, w - 28, h - 28, (h - 28) / 2);
    fillOnly(cr, hex(0x5a3a26));
}

void barFill(cairo_t* cr, double w, double h, Rgb c) {
    roundRect(cr, 14, 14, w - 28, h - 28, (h - 28) / 2);
    fillShaded(cr, c, 14, h - 14, 0);
    // The gloss takes the upper 30 % of the trough, 18.6 px on the goal bar, with a radius of half
    // that so its ends stay round.
    roundRect(cr, 24, 18, w - 48, (h - 28) * 0.3, (h - 28) * 0.15);
    fillOnly(cr, {1, 1, 1}, 0.35);
}

void clockBack(cairo_t* cr) {
    const double c = 120;
    softShadow(cr, c, c + 8, 112, 112);
    ellipse(cr, c, c, 108, 108);
    fillShaded(cr, pal::gold, 12, 228);
    ellipse(cr, c, c, 92, 92);
    fillOnly(cr, hex(0x5a3a26));
    for (int i = 0; i < 12; ++i) {
        // Angle 0 points up, since x uses the sine and y the negated cosine; i = 3 lands on the
        // right. The marks run from radius 98 to 104, inside the gold ring between 92 and 108.
        const double a = i * M_PI / 6;
        cairo_move_to(cr, c + std::sin(a) * 98, c - std::cos(a) * 98);
        cairo_line_to(cr, c + std::sin(a) * 104, c - std::cos(a) * 104);
        strokeOnly(cr, pal::goldDark, 5);
    }
    // The bell knobs of an alarm clock.
    for (int side : {-1, 1}) {
        ellipse(cr, c + side * 70, 20, 24, 16);
        fillOutlined(cr, pal::gold, 4);
    }
}

// Shares its centre and canvas size with clockBack. At radius 88 it leaves a 4 px dark edge inside
// the 92 px face.
void clockFill(cairo_t* cr) {
    ellipse(cr, 120, 120, 88, 88);
    // The inner circle sits up and to the left of the outer one, which puts the light there.
    // cairo_set_source takes its own reference, so the destroy below only gives up this
    // function's.
    cairo_pattern_t* g = cairo_pattern_create_radial(100, 100, 10, 120, 120, 90);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.62, 0.9, 0.5);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.3, 0.68, 0.3);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// The icon is centred h / 2 from the left and painted last, over the pill's end. At h = 100 the
// pill starts at x = 35, while the icon covers 8 to 92.
void badge(cairo_t* cr, double w, double h, void (*icon)(cairo_t*, double, double, double)) {
    roundRect(cr, h * 0.35, 10, w - h * 0.35 - 6, h - 20, (h - 20) / 2);
    fillShaded(cr, hex(0x6b4430), 10, h - 10);
    roundRect(cr, h * 0.35 + 8, 18, w - h * 0.35 - 22, h - 36, (h - 36) / 2);
    fillOnly(cr, hex(0x4a2e20));
    icon(cr, h / 2, h / 2, h * 0.42);
}

void personIcon(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
    fillShaded(cr, pal::orange, cy - r, cy + r);
    ellipse(cr, cx, cy - r * 0.25, r * 0.32, r * 0.32);
    fillOnly(cr, pal::white);
    cairo_new_path(cr);
    // From pi to 2 pi cairo sweeps over the top, as y grows downwards, and the fill closes the
    // half disc into shoulders. Their top is at cy, just under the head's lower edge at cy + 0.07
    // r, so the two join.
    cairo_arc(cr, cx, cy + r * 0.55, r * 0.55, M_PI, 2 * M_PI);
    fillOnly(cr, pal::white);
}

void coinIcon(cairo_t* cr, double cx, double cy, double r) { coin(cr, cx, cy, r); }
void gemIcon(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
    fillShaded(cr, hex(0x2f6f9f), cy - r, cy + r);
    gem(cr, cx, cy + r * 0.05, r * 0.7);
}

}  // namespace

void addHud(Registry& reg) {
    reg.add("GUI/ClockBack", 240, 240, clockBack);
    reg.add("GUI/ClockFill", 240, 240, clockFill);
    reg.add("GUI/GoalBarBack", 700, 90, [](cairo_t* cr) {
        barFrame(cr, 700, 90);
        // Notches where the first two stars are won (70 % and 85 % of the bar).
        for (double share : {0.7, 0.85}) {
            // The share is measured along the trough and not the whole picture: 0.7 gives 14 + 672
            // * 0.7 = 484.4.
            const double x = 14 + (700 - 28) * share;
            cairo_move_to(cr, x, 18);
            cairo_line_to(cr, x, 72);
            strokeOnly(cr, pal::cream, 4, 0.6);
        }
    });
    reg.add("GUI/GoalBarFill", 700, 90, [](cairo_t* cr) { barFill(cr, 700, 90, hex(0xf2b632)); });
    reg.add("GUI/ExpBarBack", 500, 70, [](cairo_t* cr) { barFrame(cr, 500, 70); });
    reg.add("GUI/ExpBarFill", 500, 70, [](cairo_t* cr) { barFill(cr, 500, 70, hex(0x5aa7e6)); });
    reg.add("GUI/PatienceBack", 200, 40, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 196, 36, 18);
        fillOutlined(cr, hex(0x5a3a26), 4);
    });
    // A light bar that the customer tints by the patience left (green, amber, red).
    reg.add("GUI/PatienceFill", 200, 40, [](cairo_t* cr) {
        roundRect(cr, 8, 8, 184, 24, 12);
        fillShaded(cr, hex(0xf4f4f0), 8, 32, 0);
        roundRect(cr, 14, 10, 172, 7, 3.5);
        fillOnly(cr, {1, 1, 1}, 0.4);
    });
    reg.add("GUI/StarFull", 120, 120, [](cairo_t* cr) { starShape(cr, 60, 62, 54, true); });
    reg.add("GUI/StarEmpty", 120, 120, [](cairo_t* cr) { starShape(cr, 60, 62, 54, false); });
    reg.add("GUI/StarBig", 260, 260, [](cairo_t* cr) {
        for (int i = 0; i < 12; ++i) {
            // Each ray turns from the same unrotated state; without the save and restore the
            // angles would add up. The star is drawn afterwards and hides the point where the
            // twelve rays meet.
            cairo_save(cr);
            cairo_translate(cr, 130, 132);
            cairo_rotate(cr, i * M_PI / 6);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, -14, -128);
            cairo_line_to(cr, 14, -128);
            cairo_close_path(cr);
            fillOnly(cr, hex(0xfff1a8), 0.45);
            cairo_restore(cr);
        }
        starShape(cr, 130, 136, 110, true);
    });
    reg.add("GUI/StarBigEmpty", 260, 260, [](cairo_t* cr) { starShape(cr, 130, 136, 110, false); });
    reg.add("GUI/ExpBadge", 130, 130, [](cairo_t* cr) {
        star(cr, 65, 68, 62, 46, 10);
        fillShaded(cr, pal::purple, 6, 130);
        ellipse(cr, 65, 68, 40, 40);
        fillOnly(cr, darker(pal::purple, 0.25));
    });
    reg.add("GUI/MoneyBadge", 320, 100, [](cairo_t* cr) { badge(cr, 320, 100, coinIcon); });
    reg.add("GUI/DiamondBadge", 320, 100, [](cairo_t* cr) { badge(cr, 320, 100, gemIcon); });
    reg.add("GUI/CustomersBadge", 320, 100, [](cairo_t* cr) { badge(cr, 320, 100, personIcon); });
}

}  // namespace art
