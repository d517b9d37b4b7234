// The settings panel of the world map: its card, the switch rows (sound, music, full screen,
// relaxed pace) in their on and off looks, the language, progress file and reset rows, and the
// reset confirmation. None of them carries words: the scene writes them as live labels.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

constexpr int kRowW = 1030, kRowH = 150;

enum class Glyph { Sound, Music, Screen, Relaxed, Globe, Export, Import, Reset };

void glyph(cairo_t* cr, Glyph g, double cx, double cy, double r, bool on) {
    ellipse(cr, cx, cy, r, r);
    fillShaded(cr, on ? pal::teal : hex(0x9a8f86), cy - r, cy + r, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double s = r / 50.0;
    switch (g) {
        case Glyph::Sound:
            cairo_move_to(cr, cx - 26 * s, cy - 12 * s);
            cairo_line_to(cr, cx - 12 * s, cy - 12 * s);
            cairo_line_to(cr, cx + 6 * s, cy - 28 * s);
            cairo_line_to(cr, cx + 6 * s, cy + 28 * s);
            cairo_line_to(cr, cx - 12 * s, cy + 12 * s);
            cairo_line_to(cr, cx - 26 * s, cy + 12 * s);
            cairo_close_path(cr);
            fillOnly(cr, pal::white);
            if (on) {
                cairo_arc(cr, cx + 8 * s, cy, 22 * s, -0.9, 0.9);
                strokeOnly(cr, pal::white, 7 * s);
            }
            break;
        case Glyph::Music:
            ellipse(cr, cx - 12 * s, cy + 20 * s, 13 * s, 10 * s);
            fillOnly(cr, pal::white);
            cairo_move_to(cr, cx, cy + 20 * s);
            cairo_line_to(cr, cx, cy - 28 * s);
            cairo_line_to(cr, cx + 22 * s, cy - 18 * s);
            strokeOnly(cr, pal::white, 7 * s);
            break;
        case Glyph::Screen:
            for (int k = 0; k < 4; ++k) {
                const double sx = k % 2 ? 1 : -1, sy = k < 2 ? 1 : -1;
                cairo_move_to(cr, cx + sx * 26 * s, cy + sy * 10 * s);
                cairo_line_to(cr, cx + sx * 26 * s, cy + sy * 26 * s);
                cairo_line_to(cr, cx + sx * 10 * s, cy + sy * 26 * s);
            }
            strokeOnly(cr, pal::white, 7 * s);
            break;
        case Glyph::Relaxed:  // an hourglass
            cairo_move_to(cr, cx - 20 * s, cy - 28 * s);
            cairo_line_to(cr, cx + 20 * s, cy - 28 * s);
            cairo_line_to(cr, cx + 3 * s, cy);
            cairo_line_to(cr, cx + 20 * s, cy + 28 * s);
            cairo_line_to(cr, cx - 20 * s, cy + 28 * s);
            cairo_line_to(cr, cx - 3 * s, cy);
            cairo_close_path(cr);
            strokeOnly(cr, pal::white, 6 * s);
            cairo_move_to(cr, cx - 11 * s, cy + 22 * s);
            cairo_line_to(cr, cx + 11 * s, cy + 22 * s);
            cairo_line_to(cr, cx, cy + 10 * s);
            cairo_close_path(cr);
            fillOnly(cr, pal::white);
            break;
        case Glyph::Globe:
            ellipse(cr, cx, cy, 28 * s, 28 * s);
            strokeOnly(cr, pal::white, 6 * s);
            ellipse(cr, cx, cy, 12 * s, 28 * s);
            strokeOnly(cr, pal::white, 5 * s);
            cairo_move_to(cr, cx - 28 * s, cy);
            cairo_line_to(cr, cx + 28 * s, cy);
            strokeOnly(cr, pal::white, 5 * s);
            break;
        case Glyph::Export:  // an arrow up out of a tray
        case Glyph::Import: {  // an arrow down into it
            cairo_move_to(cr, cx - 26 * s, cy + 6 * s);
            cairo_line_to(cr, cx - 26 * s, cy + 26 * s);
            cairo_line_to(cr, cx + 26 * s, cy + 26 * s);
            cairo_line_to(cr, cx + 26 * s, cy + 6 * s);
            strokeOnly(cr, pal::white, 6 * s);
            const double tip = g == Glyph::Export ? -28 : 12, tail = g == Glyph::Export ? 12 : -28;
            const double head = g == Glyph::Export ? 14 : -14;
            cairo_move_to(cr, cx, cy + tail * s);
            cairo_line_to(cr, cx, cy + tip * s);
            cairo_move_to(cr, cx - 13 * s, cy + (tip + head) * s);
            cairo_line_to(cr, cx, cy + tip * s);
            cairo_line_to(cr, cx + 13 * s, cy + (tip + head) * s);
            strokeOnly(cr, pal::white, 7 * s);
            break;
        }
        case Glyph::Reset:
            cairo_arc(cr, cx, cy, 24 * s, -2.6, 2.2);
            strokeOnly(cr, pal::white, 7 * s);
            cairo_move_to(cr, cx - 30 * s, cy - 24 * s);
            cairo_line_to(cr, cx - 16 * s, cy - 16 * s);
            cairo_line_to(cr, cx - 30 * s, cy - 4 * s);
            strokeOnly(cr, pal::white, 7 * s);
            break;
    }
}

// A row: the icon at the reading start and a switch at the end when it has a state; the words
// between them are the scene's.
void row(cairo_t* cr, Lang l, Glyph g, int state /* -1 none, 0 off, 1 on */, Rgb face = pal::cream) {
    roundRect(cr, 8, 8, kRowW - 16, kRowH - 16, 40);
    fillShaded(cr, face, 8, kRowH - 8, 6);
    const bool rtl = l == Lang::Ar;
    const double iconX = rtl ? kRowW - 90 : 90;
    glyph(cr, g, iconX, kRowH / 2.0, 48, state != 0);
    if (state < 0) return;
    // The switch: a pill with its knob at the "on" end (the reading end) when on.
    const double sw = 150, sh = 76;
    const double sx = rtl ? 40 : kRowW - 40 - sw;
    const double sy = (kRowH - sh) / 2;
    roundRect(cr, sx, sy, sw, sh, sh / 2);
    fillShaded(cr, state ? pal::green : hex(0xb9aea4), sy, sy + sh, 5);
    const bool knobAtEnd = (state == 1) != rtl;
    const double kx = knobAtEnd ? sx + sw - sh / 2 : sx + sh / 2;
    ellipse(cr, kx, sy + sh / 2, sh / 2 - 8, sh / 2 - 8);
    fillOutlined(cr, pal::white, 4);
}

// A card with an empty ribbon along its top for the title, `ribbonShare` of its width.
void titledCard(cairo_t* cr, double w, double h, double ribbonShare) {
    card(cr, 10, 40, w - 20, h - 50);
    ribbon(cr, w / 2, 60, w * ribbonShare, 110, pal::terracotta, "", 58);
}

}  // namespace

void addSettings(Registry& reg) {
    reg.add("GUI/SettingsPanel", 1100, 1488, [](cairo_t* cr) { titledCard(cr, 1100, 1488, 0.62); });
    struct Switch {
        const char* name;
        Glyph glyph;
    };
    for (const Switch& s : {Switch{"Sound", Glyph::Sound}, Switch{"Music", Glyph::Music},
                            Switch{"Fullscreen", Glyph::Screen}, Switch{"Relaxed", Glyph::Relaxed}}) {
        for (int state : {0, 1})
            reg.addLocalized(std::string("GUI/Settings") + s.name + (state ? "On" : "Off"), kRowW, kRowH,
                             [s, state](cairo_t* cr, Lang l) { row(cr, l, s.glyph, state); });
    }
    struct Plain {
        const char* name;
        Glyph glyph;
        Rgb face = pal::cream;
    };
    for (const Plain& p : {Plain{"Language", Glyph::Globe}, Plain{"Export", Glyph::Export},
                           Plain{"Import", Glyph::Import}, Plain{"Reset", Glyph::Reset, hex(0xf7c9b8)}})
        reg.addLocalized(std::string("GUI/Settings") + p.name, kRowW, kRowH,
                         [p](cairo_t* cr, Lang l) { row(cr, l, p.glyph, -1, p.face); });
    reg.add("GUI/ResetConfirm", 1000, 700, [](cairo_t* cr) { titledCard(cr, 1000, 700, 0.72); });
}

}  // namespace art
