// Buttons: pill buttons with a word (Arabic and English pictures) and round icon buttons.
#include <cmath>

#include <string_view>

#include "Art.h"

namespace art {
namespace {

// Registers the button pictures by handing the registry a size and a drawing function for each
// path. Word buttons come from one table and are drawn by wordButton on a 420 x 140 canvas, once
// per language; blank faces of the same size carry no words. Icon buttons are 140 x 140:
// roundButton lays down the disc first, then the glyph is painted over it. Coordinates are canvas
// pixels with y pointing down, so each size given to the registry has to agree with the numbers in
// its drawing function.
struct WordButton {
    const char* path;
    Rgb color;
    Words words;
};

// The path also chooses the layout: wordButton gives entries starting with "IAP/Free" a video icon
// and smaller words. Renaming or adding such a path therefore changes how the button looks.
const WordButton kWordButtons[] = {
    {"GUI/ButtonPlay", pal::green, {"العب", "Play"}},
    {"GUI/ButtonEnter", pal::green, {"ادخل", "Enter"}},
    {"GUI/ButtonBuy", pal::orange, {"شراء", "Buy"}},
    {"GUI/ButtonWatch", pal::purple, {"شاهد فيديو", "Watch video"}},
    {"GUI/ButtonMenu", pal::blue, {"القائمة", "Menu"}},
    {"GUI/ButtonRetry", pal::orange, {"إعادة", "Retry"}},
    {"GUI/ButtonNext", pal::green, {"التالي", "Next"}},
    {"GUI/ButtonLevels", pal::green, {"المراحل", "Levels"}},
    {"GUI/ButtonUpgrades", pal::orange, {"التطويرات", "Upgrades"}},
    {"GUI/ButtonUpgrade", pal::green, {"طوّر", "Upgrade"}},
    {"GUI/ButtonOk", pal::green, {"حسناً", "OK"}},
    {"GUI/MenuResume", pal::green, {"متابعة", "Resume"}},
    {"GUI/MenuRetry", pal::orange, {"إعادة المرحلة", "Retry level"}},
    {"GUI/WorldMap", pal::blue, {"خريطة العالم", "World map"}},
    {"IAP/FreeCoins", pal::purple, {"ذهب مجاني", "Free gold"}},
    {"IAP/FreeDiamond", pal::purple, {"ألماس مجاني", "Free diamonds"}},
    {"IAP/ButtonConfirm", pal::green, {"تأكيد", "Confirm"}},
    {"IAP/ButtonCancel", pal::red, {"إلغاء", "Cancel"}},
};

// A film frame with a play mark: the button plays a rewarded video.
void videoIcon(cairo_t* cr, double cx, double cy, double s) {
    // The frame is s wide and 0.72 s high, centred on (cx, cy). The play mark reaches further
    // right than left (0.22 s against 0.14 s) because a triangle's visual weight lies near its
    // upright side; this puts its centroid only 0.02 s from cx.
    roundRect(cr, cx - s * 0.5, cy - s * 0.36, s, s * 0.72, s * 0.14);
    fillOutlined(cr, pal::white, 3);
    cairo_move_to(cr, cx - s * 0.14, cy - s * 0.2);
    cairo_line_to(cr, cx + s * 0.22, cy);
    cairo_line_to(cr, cx - s * 0.14, cy + s * 0.2);
    cairo_close_path(cr);
    fillOnly(cr, pal::red);
}

void wordButton(cairo_t* cr, const WordButton& b, Lang l, double w, double h) {
    // The face stays 6 pixels inside the canvas on each side. Words are centred at 0.45 h, which
    // is 63 of 140, a little above the middle.
    buttonFace(cr, 6, 6, w - 12, h - 12, b.color);
    TextStyle st;
    st.px = h * 0.4;
    st.stroke = darker(b.color, 0.5);
    // The free-reward buttons play a video: its icon on the side the words start from.
    if (std::string_view(b.path).starts_with("IAP/Free")) {
        const bool en = l == Lang::En;
        // One size for all of them, whatever the length of their words: as large as the longest
        // ("Free diamonds") fits beside a smaller icon, since these buttons are small on a phone.
        const double icon = h * 0.44;
        // Replaces the 0.4 h set above. For English at 420 x 140 the icon covers x from 28 to
        // 89.6, and the words may fill 310.8 pixels around x = 252, so from 96.6 to 407.4. That
        // leaves 7 pixels between them; Arabic mirrors it. Changing one factor means checking this
        // gap again.
        st.px = h * 0.29;
        videoIcon(cr, en ? h * 0.42 : w - h * 0.42, h * 0.45, icon);
        text(cr, pick(b.words, l), en ? w / 2 + h * 0.3 : w / 2 - h * 0.3, h * 0.45, st, w * 0.74, h * 0.6);
        return;
    }
    text(cr, pick(b.words, l), w / 2, h * 0.45, st, w * 0.8, h * 0.7);
}

void roundButton(cairo_t* cr, Rgb c) {
    // The dark disc sits 6 pixels lower than the face and shows as a rim beneath it. The face
    // spans y from 4 to 132, the same range its shading uses, and its centre (70, 68) is the point
    // glyphs are placed around.
    ellipse(cr, 70, 74, 64, 64);
    fillOnly(cr, darker(c, 0.35));
    ellipse(cr, 70, 68, 64, 64);
    fillShaded(cr, c, 4, 132);
    ellipse(cr, 70, 40, 40, 16);
    fillOnly(cr, {1, 1, 1}, 0.25);
}

void glyphStroke(cairo_t* cr) {
    // Strokes all the segments gathered in the current path at once. Round caps add 8 pixels, half
    // the width, beyond each open end, so glyph coordinates must leave room for them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOnly(cr, pal::white, 16);
}

}  // namespace

void addButtons(Registry& reg) {
    // Capturing b by reference works because it refers to the static table, not to a loop copy,
    // and so stays valid however late the drawing function runs.
    for (const WordButton& b : kWordButtons)
        reg.addLocalized(b.path, 420, 140, [&b](cairo_t* cr, Lang l) { wordButton(cr, b, l, 420, 140); });
    // Faces for live labels, which bring their own words.
    reg.add("GUI/ButtonGo", 420, 140, [](cairo_t* cr) { buttonFace(cr, 6, 6, 408, 128, pal::green); });
    // 408 x 128 is the canvas less the 6 pixel inset on both sides, matching the faces wordButton
    // draws.
    reg.add("GUI/ButtonGoOrange", 420, 140, [](cairo_t* cr) { buttonFace(cr, 6, 6, 408, 128, pal::orange); });
    reg.add("GUI/ButtonGoBlue", 420, 140, [](cairo_t* cr) { buttonFace(cr, 6, 6, 408, 128, pal::blue); });
    reg.add("GUI/ButtonGoRed", 420, 140, [](cairo_t* cr) { buttonFace(cr, 6, 6, 408, 128, pal::red); });
    // A free-reward face: the video's icon on the side the words start from.
    reg.addLocalized("IAP/FreeVideoFace", 420, 140, [](cairo_t* cr, Lang l) {
        // Repeats wordButton's icon factors with h = 140, so the icon lands at x = 58.8 in English
        // and 361.2 in Arabic, just as on the worded buttons. Keep the two in step.
        buttonFace(cr, 6, 6, 408, 128, pal::purple);
        videoIcon(cr, l == Lang::En ? 140 * 0.42 : 420 - 140 * 0.42, 140 * 0.45, 140 * 0.44);
    });

    reg.add("GUI/ButtonClose", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::red);
        cairo_move_to(cr, 48, 46);
        cairo_line_to(cr, 92, 90);
        cairo_move_to(cr, 92, 46);
        cairo_line_to(cr, 48, 90);
        glyphStroke(cr);
    });
    reg.add("GUI/ButtonPause", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::orange);
        // At a stroke width of 16 the bars cover 48 to 64 and 76 to 92, leaving a gap of 12
        // centred on x = 70.
        for (double x : {56.0, 84.0}) {
            cairo_move_to(cr, x, 46);
            cairo_line_to(cr, x, 90);
        }
        glyphStroke(cr);
    });
    reg.add("GUI/ButtonBack", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::blue);
        cairo_move_to(cr, 92, 68);
        cairo_line_to(cr, 48, 68);
        cairo_move_to(cr, 66, 48);
        cairo_line_to(cr, 46, 68);
        cairo_line_to(cr, 66, 88);
        glyphStroke(cr);
    });
    reg.add("GUI/ButtonPlus", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::green);
        cairo_move_to(cr, 70, 44);
        cairo_line_to(cr, 70, 92);
        cairo_move_to(cr, 46, 68);
        cairo_line_to(cr, 94, 68);
        glyphStroke(cr);
    });
    reg.add("GUI/ButtonSettings", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::teal);
        // Eight shallow points make the cog. Its hole is a disc in the button's own colour painted
        // on top, so it must come after the white fill and follow any change of face colour.
        star(cr, 70, 68, 36, 26, 8);
        fillOnly(cr, pal::white);
        ellipse(cr, 70, 68, 12, 12);
        fillOnly(cr, pal::teal);
    });
    reg.add("GUI/ButtonMap", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::green);
        cairo_new_path(cr);
        cairo_move_to(cr, 40, 50);
        cairo_line_to(cr, 58, 42);
        cairo_line_to(cr, 82, 52);
        cairo_line_to(cr, 100, 44);
        cairo_line_to(cr, 100, 88);
        cairo_line_to(cr, 82, 96);
        cairo_line_to(cr, 58, 86);
        cairo_line_to(cr, 40, 94);
        cairo_close_path(cr);
        fillOnly(cr, pal::white);
        // The creases join the outline's inner corners at x = 58 and 82. Drawn in the face colour
        // after the white fill, they split the sheet into three folds.
        cairo_move_to(cr, 58, 42);
        cairo_line_to(cr, 58, 86);
        cairo_move_to(cr, 82, 52);
        cairo_line_to(cr, 82, 96);
        strokeOnly(cr, pal::green, 4);
    });
    reg.add("GUI/ButtonVideo", 140, 140, [](cairo_t* cr) {
        roundButton(cr, pal::purple);
        cairo_new_path(cr);
        // The corners average to x = 69.3, so the triangle looks centred on the disc although it
        // spans 56 to 96.
        cairo_move_to(cr, 56, 44);
        cairo_line_to(cr, 96, 68);
        cairo_line_to(cr, 56, 92);
        cairo_close_path(cr);
        fillOnly(cr, pal::white);
    });
}

}  // namespace art
