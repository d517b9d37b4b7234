// The pictures that tell the player what just happened or what is coming: the badges of kitchen
// stations that open at a later level ("level N", "new"), the cross of a refused drop, the tick
// and countdown ring of a grill item that is done, and the results screen's titles for none to
// three stars.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

TextStyle inkOnDark(double px) {
    TextStyle st;
    st.px = px;
    st.fill = pal::cream;
    st.strokeWidth = 0;
    return st;
}

// A dark pill with the word "level" on one side and room for a live number on the other: the
// word on the left in English, on the right in Arabic (the number then reads after it).
void levelBadge(cairo_t* cr, Lang l) {
    roundRect(cr, 4, 4, 232, 72, 36);
    fillOnly(cr, hex(0x3b2416), 0.78);
    roundRect(cr, 4, 4, 232, 72, 36);
    strokeOnly(cr, pal::cream, 3, 0.55);
    TextStyle st;
    st.px = 50;  // the word reads on a phone beside its live number
    st.fill = pal::cream;
    st.strokeWidth = 0;
    const bool en = l == Lang::En;
    text(cr, pick({"المرحلة", "Level"}, l), en ? 80 : 156, 40, st, 140, 70);
}

// An upgraded station's mark: a dark pill with three star sockets, the first `step` of them gold.
void stepMark(cairo_t* cr, int step) {
    roundRect(cr, 4, 4, 192, 64, 32);
    fillOnly(cr, hex(0x3b2416), 0.78);
    roundRect(cr, 4, 4, 192, 64, 32);
    strokeOnly(cr, pal::cream, 3, 0.55);
    for (int i = 0; i < 3; ++i) starShape(cr, 42 + 58 * i, 37, 24, i < step);
}

// A gold starburst pill saying "new!".
void newBadge(cairo_t* cr, Lang l) {
    roundRect(cr, 6, 8, 228, 64, 32);
    fillShaded(cr, pal::orange, 8, 72);
    TextStyle st;
    st.px = 36;
    st.stroke = darker(pal::orange, 0.55);
    st.strokeWidth = 5;
    text(cr, pick({"جديد!", "New!"}, l), 120, 40, st, 200, 60);
}

// A red disc with a white cross: a drop that was not taken.
void wrongCross(cairo_t* cr) {
    ellipse(cr, 80, 84, 70, 70);
    fillOnly(cr, darker(pal::red, 0.4));
    ellipse(cr, 80, 78, 70, 70);
    fillShaded(cr, pal::red, 8, 148);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side : {-1, 1}) {
        cairo_move_to(cr, 80 - 30, 78 - side * 30);
        cairo_line_to(cr, 80 + 30, 78 + side * 30);
    }
    strokeOnly(cr, pal::white, 18);
}

// A green disc with a white tick inside a dark track: a grill item that is done and can be
// taken. The countdown ring drains over the track.
void readyTick(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 100, 100, 86, 0, 2 * M_PI);
    strokeOnly(cr, hex(0x2a1a10), 26, 0.55);
    ellipse(cr, 100, 104, 62, 62);
    fillOnly(cr, darker(pal::green, 0.4));
    ellipse(cr, 100, 98, 62, 62);
    fillShaded(cr, pal::green, 36, 160);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, 70, 100);
    cairo_line_to(cr, 92, 122);
    cairo_line_to(cr, 132, 76);
    strokeOnly(cr, pal::white, 17);
}

// The white ring over the tick's track, in `kReadyRingSteps` pictures: `step` twelfths of it,
// clockwise from the top. The game tints it and shows less of it as the item nears burning.
constexpr int kReadyRingSteps = 12;
void readyRing(cairo_t* cr, int step) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 100, 100, 86, -M_PI / 2, -M_PI / 2 + 2 * M_PI * step / kReadyRingSteps);
    strokeOnly(cr, pal::white, 22);
}

// The dark track a cooking station's progress ring fills, around a pale face: the fryer or a tea
// pot is still busy.
void cookingTrack(cairo_t* cr) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 100, 100, 86, 0, 2 * M_PI);
    strokeOnly(cr, hex(0x2a1a10), 26, 0.6);
    ellipse(cr, 100, 100, 66, 66);
    fillOnly(cr, pal::cream, 0.85);
    // A small flame: the station is on.
    cairo_new_path(cr);
    cairo_move_to(cr, 100, 58);
    cairo_curve_to(cr, 128, 90, 132, 118, 100, 140);
    cairo_curve_to(cr, 68, 118, 72, 90, 100, 58);
    fillShaded(cr, pal::orange, 58, 140, 4);
    ellipse(cr, 100, 118, 12, 16);
    fillOnly(cr, pal::lemon);
}

// A warm golden halo around a customer's bust: where a held dish will go.
void targetGlow(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 432, 600);
    fillRadial(cr, 216, 300, 40, 216, 300, 210, {{0.0, hex(0xfff3b0)}, {0.6, hex(0xffd45a)}, {1.0, hex(0xffd45a)}});
    // Fade the disc to nothing at its rim, strongest in a ring just outside the bust.
    cairo_surface_t* s = cairo_get_target(cr);
    const double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    mapPixels(s, [w, h](uint32_t p, int x, int y) {
        const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
        const double r = std::sqrt(dx * dx + dy * dy);
        const double a = r >= 1.0 ? 0.0 : std::pow(std::sin(M_PI * std::min(1.0, r * 1.1)), 0.7) * 0.95;
        const auto ch = [&](int shift) { return static_cast<uint32_t>(((p >> shift) & 255) * a) << shift; };
        return (static_cast<uint32_t>(255 * a) << 24) | ch(16) | ch(8) | ch(0);
    });
}

// A small red heart rising from a pleased customer.
void heart(cairo_t* cr) {
    cairo_move_to(cr, 32, 56);
    cairo_curve_to(cr, 4, 36, 4, 10, 20, 10);
    cairo_curve_to(cr, 28, 10, 32, 18, 32, 20);
    cairo_curve_to(cr, 32, 18, 36, 10, 44, 10);
    cairo_curve_to(cr, 60, 10, 60, 36, 32, 56);
    cairo_close_path(cr);
    fillShaded(cr, hex(0xf0506e), 10, 56, 3);
    ellipse(cr, 20, 22, 6, 4);
    fillOnly(cr, pal::white, 0.5);
}

// Over the locked grill on the map: a padlock, the word and the price (30000 gold, 15 diamonds).
void grillLocked(cairo_t* cr, Lang l) {
    roundRect(cr, 6, 6, 468, 148, 50);
    fillOnly(cr, hex(0x2a1a10), 0.8);
    roundRect(cr, 6, 6, 468, 148, 50);
    strokeOnly(cr, pal::gold, 4, 0.8);
    const bool en = l == Lang::En;
    padlock(cr, en ? 62 : 418, 80, 78);
    TextStyle word = inkOnDark(40);
    text(cr, pick({"مغلق", "Locked"}, l), 240, 46, word, 300, 50);
    TextStyle price = inkOnDark(32);
    coin(cr, 130, 112, 18);
    text(cr, "30000", 200, 112, price, 110, 40);
    gem(cr, 290, 112, 18);
    text(cr, "15", 335, 112, price, 60, 40);
}

// The grill's window once it is open, in place of its lock's words.
void grillOpen(cairo_t* cr, Lang l) {
    TextStyle st;
    st.px = 40;
    st.fill = hex(0x4a2c1a);
    st.strokeWidth = 0;
    st.maxWidth = 820;
    text(cr, pick({"مطعم المشاوي لك! قدّم الكباب والكفتة والشيش طاووق لزبائنك", "The grill is yours! Serve kebab, kofta and shish to your customers"}, l),
         430, 80, st, 840, 150);
}

// "Level up!" with the player level's purple star, shown in a level the moment it happens.
void levelUpNotice(cairo_t* cr, Lang l) {
    roundRect(cr, 10, 20, 580, 160, 70);
    fillShaded(cr, pal::purple, 20, 180);
    star(cr, 100, 100, 62, 28);
    fillOutlined(cr, pal::gold, 4);
    TextStyle st;
    st.px = 68;
    st.stroke = darker(pal::purple, 0.5);
    text(cr, pick({"مستوى جديد!", "Level up!"}, l), 350, 98, st, 400, 120);
}

struct Title {
    Words words;
    Rgb colour;
};
constexpr Title kResultsTitles[4] = {
    {{"حاول مرة أخرى", "Try again"}, hex(0x8a6a5a)},
    {{"أحسنت!", "Well done!"}, pal::green},
    {{"رائع!", "Great!"}, pal::teal},
    {{"ممتاز!", "Perfect!"}, pal::gold},
};

}  // namespace

void addFeedback(Registry& reg) {
    reg.addLocalized("GUI/LevelBadge", 240, 80, levelBadge);
    reg.addLocalized("GUI/NewBadge", 240, 80, newBadge);
    for (int step = 1; step <= 3; ++step)
        reg.add("GUI/StepMark" + std::to_string(step), 200, 72, [step](cairo_t* cr) { stepMark(cr, step); });
    reg.add("GUI/WrongCross", 160, 160, wrongCross);
    reg.add("GUI/ReadyTick", 200, 200, readyTick);
    reg.add("GUI/CookingTrack", 200, 200, cookingTrack);
    for (int step = 1; step <= kReadyRingSteps; ++step)
        reg.add("GUI/ReadyRing" + std::to_string(step), 200, 200, [step](cairo_t* cr) { readyRing(cr, step); });
    reg.addLocalized("GUI/LevelUpNotice", 600, 200, levelUpNotice);
    reg.addLocalized("Map/GrillLocked", 480, 160, grillLocked);
    reg.addLocalized("Map/GrillOpen", 860, 160, grillOpen);
    reg.add("GUI/TargetGlow", 432, 600, targetGlow);
    reg.add("Particles/Heart", 64, 64, heart);
    for (int stars = 0; stars < 4; ++stars) {
        const Title& t = kResultsTitles[stars];
        // The results screen's ribbon (760 x 120 of its 1300 x 1040 picture) with room for its tails.
        reg.addLocalized("GUI/ResultsTitle" + std::to_string(stars), 900, 180, [&t](cairo_t* cr, Lang l) {
            ribbon(cr, 450, 84, 760, 120, t.colour, pick(t.words, l), 64);
        });
    }
}

}  // namespace art
