// The pictures that tell the player what just happened or what is coming: the badges of kitchen
// stations that open at a later level ("level N", "new"), the cross of a refused drop and the
// results screen's titles for none to three stars.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

// A dark pill with the word "level" on one side and room for a live number on the other: the
// word on the left in English, on the right in Arabic (the number then reads after it).
void levelBadge(cairo_t* cr, Lang l) {
    roundRect(cr, 4, 4, 232, 72, 36);
    fillOnly(cr, hex(0x3b2416), 0.78);
    roundRect(cr, 4, 4, 232, 72, 36);
    strokeOnly(cr, pal::cream, 3, 0.55);
    TextStyle st;
    st.px = 38;
    st.fill = pal::cream;
    st.strokeWidth = 0;
    const bool en = l == Lang::En;
    text(cr, pick({"المستوى", "Level"}, l), en ? 84 : 156, 40, st, 130, 60);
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
    reg.add("GUI/WrongCross", 160, 160, wrongCross);
    for (int stars = 0; stars < 4; ++stars) {
        const Title& t = kResultsTitles[stars];
        reg.addLocalized("GUI/ResultsTitle" + std::to_string(stars), 640, 150, [&t](cairo_t* cr, Lang l) {
            ribbon(cr, 320, 72, 470, 96, t.colour, pick(t.words, l), 52);
        });
    }
}

}  // namespace art
