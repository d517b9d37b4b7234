// The settings panel of the world map: its card, the switch rows (sound, music, full screen,
// relaxed pace) in their on and off looks, the language, progress file and reset rows, and the
// reset confirmation.
#include <cmath>
#include <optional>

#include "Art.h"

namespace art {
namespace {

constexpr int kRowW = 900, kRowH = 150;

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

// A row: the icon at the reading start, the words (with a smaller line under them that says what
// the choice is for, when it has one), and a switch at the end when it has a state.
void row(cairo_t* cr, Lang l, Glyph g, const Words& words, int state /* -1 none, 0 off, 1 on */,
         Rgb face = pal::cream, const Words* note = nullptr) {
    roundRect(cr, 8, 8, kRowW - 16, kRowH - 16, 40);
    fillShaded(cr, face, 8, kRowH - 8, 6);
    const bool rtl = l == Lang::Ar;
    const double iconX = rtl ? kRowW - 90 : 90;
    glyph(cr, g, iconX, kRowH / 2.0, 48, state != 0);
    TextStyle st;
    st.px = 62;
    st.fill = pal::ink;
    st.strokeWidth = 0;
    const double textX = state < 0 ? kRowW / 2.0 + (rtl ? -40 : 40) : kRowW / 2.0 + (rtl ? 30 : -30);
    if (note) {
        text(cr, pick(words, l), textX, kRowH / 2.0 - 24, st, 520, 64);
        TextStyle small = st;
        small.px = 44;
        text(cr, pick(*note, l), textX, kRowH / 2.0 + 32, small, 520, 44);
    } else {
        text(cr, pick(words, l), textX, kRowH / 2.0, st, 520, 100);
    }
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

void titledCard(cairo_t* cr, double w, double h, Lang l, const Words& title) {
    card(cr, 10, 40, w - 20, h - 50);
    ribbon(cr, w / 2, 60, w * 0.55, 110, pal::terracotta, pick(title, l), 58);
}

}  // namespace

void addSettings(Registry& reg) {
    reg.addLocalized("GUI/SettingsPanel", 1100, 1488, [](cairo_t* cr, Lang l) {
        titledCard(cr, 1100, 1488, l, {"الإعدادات", "Settings"});
    });
    struct Switch {
        const char* name;
        Glyph glyph;
        Words words;
        std::optional<Words> note = std::nullopt;
    };
    for (const Switch& s : {Switch{"Sound", Glyph::Sound, {"الصوت", "Sound"}},
                            Switch{"Music", Glyph::Music, {"الموسيقى", "Music"}},
                            Switch{"Fullscreen", Glyph::Screen, {"ملء الشاشة", "Full screen"}},
                            // More time for whoever needs it: customers wait and the clock runs
                            // half as long again.
                            Switch{"Relaxed", Glyph::Relaxed, {"وضع مريح", "Relaxed"},
                                   Words{"وقت أطول للخدمة", "More time to serve"}}}) {
        for (int state : {0, 1})
            reg.addLocalized(std::string("GUI/Settings") + s.name + (state ? "On" : "Off"), kRowW, kRowH,
                             [s, state](cairo_t* cr, Lang l) {
                                 row(cr, l, s.glyph, s.words, state, pal::cream, s.note ? &*s.note : nullptr);
                             });
    }
    reg.addLocalized("GUI/SettingsLanguage", kRowW, kRowH, [](cairo_t* cr, Lang l) {
        row(cr, l, Glyph::Globe, {"اللغة: العربية", "Language: English"}, -1);
    });
    // The progress as a file, to keep safe or to carry to another device, and back.
    reg.addLocalized("GUI/SettingsExport", kRowW, kRowH, [](cairo_t* cr, Lang l) {
        const Words note{"نسخة في ملف", "A copy in a file"};
        row(cr, l, Glyph::Export, {"تصدير التقدم", "Export progress"}, -1, pal::cream, &note);
    });
    reg.addLocalized("GUI/SettingsImport", kRowW, kRowH, [](cairo_t* cr, Lang l) {
        const Words note{"من ملف تقدم", "From a progress file"};
        row(cr, l, Glyph::Import, {"استيراد التقدم", "Import progress"}, -1, pal::cream, &note);
    });
    reg.addLocalized("GUI/SettingsReset", kRowW, kRowH, [](cairo_t* cr, Lang l) {
        row(cr, l, Glyph::Reset, {"مسح التقدم", "Reset progress"}, -1, hex(0xf7c9b8));
    });
    reg.addLocalized("GUI/ResetConfirm", 1000, 700, [](cairo_t* cr, Lang l) {
        titledCard(cr, 1000, 700, l, {"مسح التقدم؟", "Reset progress?"});
        TextStyle st;
        st.px = 52;
        st.fill = pal::ink;
        st.strokeWidth = 0;
        st.maxWidth = 780;
        text(cr,
             pick({"ستضيع كل المستويات والذهب والألماس والتحسينات. لا يمكن التراجع.",
                   "All levels, gold, diamonds and upgrades will be lost. This cannot be undone."},
                  l),
             500, 330, st, 800, 260);
    });
}

}  // namespace art
