// Customers: 19 looks ("m1H" ... "w8H"), each in three moods. The happy picture carries the
// look's name, the okay one the name followed by "1", the sad one followed by "2". Every
// customer is a bust of 320 x 420 px (3.2 x 4.2 units); the counter hides the bottom edge.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

// Draws each customer from a row of kLooks and a Mood, as flat layers painted from back to front.
// drawCustomer fixes the order of the layers; the look chooses the shapes and colours, and the
// mood reaches only face. The parts are placed around one shared head ellipse, so they fit
// together without passing positions around. Painters use up the current path, which is why a
// shape needed twice, once to fill and once to clip, is built twice. addCustomers registers 57
// pictures from the 19 looks and one default.
enum class Mood { Happy, Okay, Sad };
// Bald still draws tufts at the sides and a shine on the crown; None draws nothing and suits heads
// covered by cloth.
enum class Hair { Short, Curly, Spiky, SidePart, Bald, Long, Bun, Ponytail, Bob, None };
// Keffiyeh, Ghutra and Hijab cover the head: they replace the neck and ears by cloth. The others
// sit on top of the drawn hair.
enum class Hat { None, Keffiyeh, Ghutra, Taqiyah, Fez, Cap, Hijab, Headband };
// Beard and Goatee also get the moustache that face draws; Stubble is just a tint on the skin.
enum class Whiskers { None, Moustache, Beard, Goatee, Stubble };

// `hair` also colours the whiskers, so it matters even with Hair::None. `hatColor` is the cloth of
// most hats but only the pattern of a Keffiyeh; a Ghutra is painted white without reading it.
struct Look {
    const char* name;
    Rgb skin, hair, top;
    Hair hairStyle;
    Hat hat;
    Rgb hatColor;
    Whiskers whiskers;
    bool glasses;
    bool thobe;  // white robe with a round collar instead of a shirt
};

constexpr Rgb kSkin[] = {hex(0xf7d6b5), hex(0xecbb92), hex(0xd49a6a), hex(0xa86d45), hex(0x7d4b2c)};

// The drawing functions keep references to these rows, and the first row doubles as the default
// customer. Looks with a covering hat use Hair::None, because hairFront doesn't check the hat and
// would paint hair onto the face opening.
const Look kLooks[] = {
    {"m1H", kSkin[1], hex(0x2b1d14), hex(0x3d8fd6), Hair::Short, Hat::None, {}, Whiskers::Moustache, false, false},
    {"m2H", kSkin[2], hex(0x2b1d14), pal::white, Hair::None, Hat::Keffiyeh, hex(0xd23a2e), Whiskers::Beard, false, true},
    {"m3H", kSkin[0], hex(0xb9b4ac), hex(0x8a5a36), Hair::Bald, Hat::None, {}, Whiskers::Moustache, true, false},
    {"m4H", kSkin[1], hex(0x4a3020), hex(0x5cb65a), Hair::Short, Hat::Cap, hex(0xe5533a), Whiskers::None, false, false},
    {"m5H", kSkin[3], hex(0x22160f), hex(0xf59b25), Hair::Curly, Hat::None, {}, Whiskers::Beard, false, false},
    {"m6H", kSkin[1], hex(0x3a2618), hex(0x6f7885), Hair::Short, Hat::Fez, hex(0xc8261a), Whiskers::Moustache, false, false},
    {"m7H", kSkin[2], hex(0x2b1d14), pal::white, Hair::None, Hat::Ghutra, pal::white, Whiskers::Goatee, false, true},
    {"m8H", kSkin[2], hex(0xcfcac0), hex(0x7c8a3e), Hair::Short, Hat::Taqiyah, pal::white, Whiskers::Beard, false, false},
    {"m10H", kSkin[0], hex(0x7a5230), hex(0x8a5cc2), Hair::Spiky, Hat::None, {}, Whiskers::None, false, false},
    {"m11H", kSkin[4], hex(0x1b120c), hex(0xf4c542), Hair::Short, Hat::None, {}, Whiskers::Stubble, false, false},
    {"m12H", kSkin[1], hex(0x3a2618), hex(0x2aa198), Hair::SidePart, Hat::None, {}, Whiskers::None, true, false},
    {"w1H", kSkin[1], hex(0x2b1d14), hex(0xf08aa8), Hair::None, Hat::Hijab, hex(0xf4a3bd), Whiskers::None, false, false},
    {"w2H", kSkin[2], hex(0x1f140e), hex(0xd63b3b), Hair::Long, Hat::None, {}, Whiskers::None, false, false},
    {"w3H", kSkin[0], hex(0x2b1d14), hex(0x3d6fb6), Hair::None, Hat::Hijab, hex(0x6fa8dc), Whiskers::None, true, false},
    {"w4H", kSkin[1], hex(0x6b4226), hex(0x5cb65a), Hair::Bun, Hat::None, {}, Whiskers::None, false, false},
    {"w5H", kSkin[0], hex(0xa8743c), hex(0x9a6ad0), Hair::Ponytail, Hat::None, {}, Whiskers::None, false, false},
    {"w6H", kSkin[2], hex(0x2b1d14), hex(0x7a3f8e), Hair::None, Hat::Hijab, hex(0x9b59b6), Whiskers::None, false, false},
    {"w7H", kSkin[3], hex(0x24170f), hex(0x2aa198), Hair::Long, Hat::Headband, hex(0xf6c23e), Whiskers::None, false, false},
    {"w8H", kSkin[0], hex(0xc8c3bb), hex(0x9c3b4a), Hair::Bob, Hat::None, {}, Whiskers::None, true, false},
};

// The head spans x = 82 to 238 and y = 70 to 246, centred across the 320 px picture. torso and
// neck also use plain numbers that are symmetrical about x = 160, so changing kCx alone would pull
// the body apart.
constexpr double kCx = 160, kCy = 158, kRx = 78, kRy = 88;  // the head

// The sides run down to y = 430, 10 px below the picture, so the bottom outline falls outside and
// the bust looks cut off, not closed.
void torso(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 430);
    cairo_curve_to(cr, 18, 330, 40, 300, 112, 282);
    cairo_line_to(cr, 208, 282);
    cairo_curve_to(cr, 280, 300, 302, 330, 306, 430);
    cairo_close_path(cr);
    fillShaded(cr, l.top, 280, 430);
    if (l.thobe) {
        // Round collar and a short button placket.
        cairo_arc(cr, kCx, 282, 36, 0, M_PI);
        strokeOnly(cr, outlineOf(l.top), 4);
        // The buttons' strip starts where the collar ends: y grows downwards, so the arc from 0 to
        // pi is the lower half circle and its deepest point is 282 + 36 = 318.
        cairo_move_to(cr, kCx, 318);
        cairo_line_to(cr, kCx, 390);
        strokeOnly(cr, outlineOf(l.top), 3);
        for (double y : {334.0, 358.0}) {
            ellipse(cr, kCx, y, 4, 4);
            fillOnly(cr, pal::grey);
        }
    } else {
        // An open collar: a triangle of skin first, then two flaps that cover its slanted edges.
        // The neck, painted later down to y = 292, hides most of the triangle's top edge at 282.
        cairo_new_path(cr);
        cairo_move_to(cr, 128, 282);
        cairo_line_to(cr, kCx, 326);
        cairo_line_to(cr, 192, 282);
        cairo_close_path(cr);
        fillOutlined(cr, darker(l.skin, 0.08), 4);
        // Multiplying the offsets by `side` mirrors a shape about kCx. The flap's corners are at x
        // = 194, 164 and 212 on the right and at 126, 156 and 108 on the left.
        for (int side : {-1, 1}) {
            cairo_new_path(cr);
            cairo_move_to(cr, kCx + side * 34, 280);
            cairo_line_to(cr, kCx + side * 4, 326);
            cairo_line_to(cr, kCx + side * 52, 306);
            cairo_close_path(cr);
            fillOutlined(cr, lighter(l.top, 0.2), 4);
        }
    }
    // Arms at the sides suggest the rest of the body.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kCx + side * 100, 345);
        cairo_curve_to(cr, kCx + side * 96, 380, kCx + side * 96, 400, kCx + side * 98, 430);
        strokeOnly(cr, outlineOf(l.top), 4, 0.7);
    }
}

// Reaches from y = 220, above the chin at 246, to 292, below the top of the shirt at 282. The head
// is painted afterwards and hides the upper end. The darker skin sets the neck off from the face.
void neck(cairo_t* cr, const Look& l) {
    roundRect(cr, 128, 220, 64, 72, 20);
    fillShaded(cr, darker(l.skin, 0.1), 220, 292, 4);
}

// Covers the whole canvas with crossing diagonals, so the caller must set a clip first. The 60
// starting points from x = -440 to 858 are enough at the bottom too: there the lines leaning right
// begin at -20 and those leaning left still reach 438. A single stroke for the whole path keeps
// the crossings from turning darker than the half-transparent lines.
void clothPattern(cairo_t* cr, Rgb c) {
    for (int i = -20; i < 40; ++i) {
        cairo_move_to(cr, i * 22, 0);
        cairo_line_to(cr, i * 22 + 420, 420);
        cairo_move_to(cr, i * 22, 0);
        cairo_line_to(cr, i * 22 - 420, 420);
    }
    strokeOnly(cr, c, 4, 0.75);
}

// The cloth of a keffiyeh or a hijab falling from the head over the shoulders.
void drapeBack(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    // A hijab closes in a soft curve around y = 300 to 330; the other cloths widen to 132 px on
    // each side and end lower, at 340 to 350.
    if (l.hat == Hat::Hijab) {
        cairo_move_to(cr, kCx, kCy - kRy - 16);
        cairo_curve_to(cr, kCx + 120, kCy - kRy - 10, kCx + 120, kCy + 60, kCx + 118, 300);
        cairo_curve_to(cr, kCx + 80, 330, kCx - 80, 330, kCx - 118, 300);
        cairo_curve_to(cr, kCx - 120, kCy + 60, kCx - 120, kCy - kRy - 10, kCx, kCy - kRy - 16);
    } else {
        cairo_move_to(cr, kCx, kCy - kRy - 22);
        cairo_curve_to(cr, kCx + 110, kCy - kRy - 18, kCx + 112, kCy + 40, kCx + 132, 340);
        cairo_line_to(cr, kCx + 70, 350);
        cairo_line_to(cr, kCx - 70, 350);
        cairo_line_to(cr, kCx - 132, 340);
        cairo_curve_to(cr, kCx - 112, kCy + 40, kCx - 110, kCy - kRy - 18, kCx, kCy - kRy - 22);
    }
    cairo_close_path(cr);
    // A keffiyeh and a ghutra share the white cloth; the keffiyeh gets its colour from the pattern
    // below.
    const Rgb base = l.hat == Hat::Hijab ? l.hatColor : pal::white;
    fillShaded(cr, base, kCy - kRy, 340);
    if (l.hat == Hat::Keffiyeh) {
        // The fill used up the outline, so it is traced again as a clip for the pattern, with a
        // straight lower edge at y = 340. The save and restore matter: a clip can only shrink, and
        // without them the head and face would be cut to the cloth as well.
        cairo_save(cr);
        cairo_move_to(cr, kCx, kCy - kRy - 22);
        cairo_curve_to(cr, kCx + 110, kCy - kRy - 18, kCx + 112, kCy + 40, kCx + 132, 340);
        cairo_line_to(cr, kCx - 132, 340);
        cairo_curve_to(cr, kCx - 112, kCy + 40, kCx - 110, kCy - kRy - 18, kCx, kCy - kRy - 22);
        cairo_clip(cr);
        clothPattern(cr, l.hatColor);
        cairo_restore(cr);
    }
}

// The part of the hair behind the body, for the styles that stick out past the head. It is painted
// before the torso, so the ends of long hair at y = 320 vanish behind the shoulders. The other
// styles need nothing here.
void hairBack(cairo_t* cr, const Look& l) {
    if (l.hairStyle == Hair::Long) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 70, kCy - 60);
        cairo_curve_to(cr, kCx - 125, kCy, kCx - 120, 280, kCx - 100, 320);
        cairo_line_to(cr, kCx + 100, 320);
        cairo_curve_to(cr, kCx + 120, 280, kCx + 125, kCy, kCx + 70, kCy - 60);
        cairo_close_path(cr);
        fillShaded(cr, l.hair, kCy - 60, 320);
    } else if (l.hairStyle == Hair::Bob) {
        roundRect(cr, kCx - 100, kCy - 80, 200, 170, 70);
        fillShaded(cr, l.hair, kCy - 80, kCy + 90);
    } else if (l.hairStyle == Hair::Ponytail) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx + 60, kCy - 70);
        cairo_curve_to(cr, kCx + 150, kCy - 70, kCx + 140, kCy + 40, kCx + 110, kCy + 110);
        cairo_curve_to(cr, kCx + 100, kCy + 40, kCx + 100, kCy - 20, kCx + 50, kCy - 40);
        cairo_close_path(cr);
        fillShaded(cr, l.hair, kCy - 70, kCy + 110);
    } else if (l.hairStyle == Hair::Bun) {
        // The bun spans y = 22 to 90. The head starts at 70, so it hides the lower part and the
        // bun seems to sit behind the crown.
        ellipse(cr, kCx, kCy - kRy - 14, 40, 34);
        fillShaded(cr, l.hair, kCy - kRy - 48, kCy - kRy + 20);
    }
}

void earsAndHead(cairo_t* cr, const Look& l, bool covered) {
    // Ears are centred on the edge of the head and painted first, so the head covers their inner
    // halves.
    if (!covered)
        for (int side : {-1, 1}) {
            ellipse(cr, kCx + side * kRx, kCy + 10, 16, 22);
            fillShaded(cr, l.skin, kCy - 12, kCy + 32, 4);
        }
    // Under cloth the head is smaller and sits 6 px lower: 84 to 244 instead of 70 to 246. The
    // chin hardly moves, while the top and sides make room for the cloth around the face.
    const double rx = covered ? kRx - 10 : kRx, ry = covered ? kRy - 8 : kRy;
    ellipse(cr, kCx, kCy + (covered ? 6 : 0), rx, ry);
    fillShaded(cr, l.skin, kCy - ry, kCy + ry);
}

// The hair on top of the head. Most styles are one closed shape: an outer curve over the crown
// from side to side, then a second curve back along the hairline.
void hairFront(cairo_t* cr, const Look& l) {
    const Rgb h = l.hair;
    cairo_new_path(cr);
    switch (l.hairStyle) {
        case Hair::Short:
        case Hair::Bun:
        case Hair::Ponytail:
        case Hair::SidePart:
            cairo_move_to(cr, kCx - kRx - 2, kCy + 4);
            cairo_curve_to(cr, kCx - kRx - 8, kCy - 110, kCx + kRx + 8, kCy - 110, kCx + kRx + 2, kCy + 4);
            // The side part moves the middle of the hairline from x = 170 to 150; the light line
            // further down marks the parting itself.
            cairo_curve_to(cr, kCx + kRx - 8, kCy - 40, kCx + 30, kCy - 62, kCx + (l.hairStyle == Hair::SidePart ? -10 : 10), kCy - 56);
            cairo_curve_to(cr, kCx - 30, kCy - 70, kCx - kRx + 8, kCy - 40, kCx - kRx - 2, kCy + 4);
            cairo_close_path(cr);
            fillShaded(cr, h, kCy - kRy, kCy);
            if (l.hairStyle == Hair::SidePart) {
                cairo_move_to(cr, kCx - 20, kCy - 84);
                cairo_curve_to(cr, kCx + 10, kCy - 60, kCx + 40, kCy - 58, kCx + 70, kCy - 40);
                strokeOnly(cr, lighter(h, 0.3), 4, 0.7);
            }
            break;
        case Hair::Curly:
            // Nine ovals follow the upper half of an ellipse from left to right in steps of pi /
            // 8: the first is centred at (86, 124), the fifth at (160, 60), the last at (234,
            // 124). They are filled and outlined together, so no curl covers its neighbour's
            // outline.
            for (int i = 0; i < 9; ++i) {
                const double a = M_PI + i * M_PI / 8;
                ellipse(cr, kCx + std::cos(a) * (kRx - 4), kCy - 34 + std::sin(a) * (kRy - 24), 26, 24);
            }
            ellipse(cr, kCx, kCy - 70, 60, 30);
            fillOutlined(cr, h);
            break;
        case Hair::Spiky:
            cairo_move_to(cr, kCx - kRx - 2, kCy);
            // Even steps use radius 82 and odd ones 112, which gives four spikes. Starting and
            // ending on an even step keeps the ends close to the head, where the hairline begins.
            for (int i = 0; i <= 8; ++i) {
                const double a = M_PI + i * M_PI / 8;
                const double r = (i % 2 == 0) ? kRx + 4 : kRx + 34;
                cairo_line_to(cr, kCx + std::cos(a) * r, kCy - 14 + std::sin(a) * r * 1.05);
            }
            cairo_line_to(cr, kCx + kRx + 2, kCy);
            cairo_curve_to(cr, kCx + 40, kCy - 50, kCx - 40, kCy - 50, kCx - kRx - 2, kCy);
            cairo_close_path(cr);
            fillShaded(cr, h, kCy - kRy - 30, kCy);
            break;
        case Hair::Bald:
            for (int side : {-1, 1}) {
                ellipse(cr, kCx + side * (kRx - 8), kCy - 14, 16, 30);
                fillOutlined(cr, h, 3);
            }
            shine(cr, kCx - 24, kCy - 62, 26, 12, 0.35);
            break;
        case Hair::Long:
        case Hair::Bob:
            // These strands reach y = 188, lower than the short styles, to join the hair that
            // hairBack painted behind the head.
            cairo_move_to(cr, kCx - kRx - 6, kCy + 30);
            cairo_curve_to(cr, kCx - kRx - 14, kCy - 120, kCx + kRx + 14, kCy - 120, kCx + kRx + 6, kCy + 30);
            cairo_curve_to(cr, kCx + kRx - 10, kCy - 30, kCx + 40, kCy - 50, kCx, kCy - 48);
            cairo_curve_to(cr, kCx - 40, kCy - 50, kCx - kRx + 10, kCy - 30, kCx - kRx - 6, kCy + 30);
            cairo_close_path(cr);
            fillShaded(cr, h, kCy - kRy, kCy + 30);
            break;
        case Hair::None:
            break;
    }
}

// Painted after hairFront, so a hat covers the hair it sits on, and before face, so brows and eyes
// stay in front of it.
void hat(cairo_t* cr, const Look& l) {
    cairo_new_path(cr);
    switch (l.hat) {
        case Hat::Keffiyeh:
        case Hat::Ghutra: {
            // The cloth frames the face; the black agal holds it.
            cairo_move_to(cr, kCx - kRx + 4, kCy + 40);
            cairo_curve_to(cr, kCx - kRx - 16, kCy - 130, kCx + kRx + 16, kCy - 130, kCx + kRx - 4, kCy + 40);
            cairo_curve_to(cr, kCx + kRx - 10, kCy - 20, kCx + 40, kCy - 52, kCx, kCy - 52);
            cairo_curve_to(cr, kCx - 40, kCy - 52, kCx - kRx + 10, kCy - 20, kCx - kRx + 4, kCy + 40);
            cairo_close_path(cr);
            fillShaded(cr, pal::white, kCy - kRy - 20, kCy + 40);
            if (l.hat == Hat::Keffiyeh) {
                // The same outline as the cloth above, traced again for the clip. The two must
                // change together, or the pattern would spill over the edge or leave a blank
                // strip.
                cairo_save(cr);
                cairo_move_to(cr, kCx - kRx + 4, kCy + 40);
                cairo_curve_to(cr, kCx - kRx - 16, kCy - 130, kCx + kRx + 16, kCy - 130, kCx + kRx - 4, kCy + 40);
                cairo_curve_to(cr, kCx + kRx - 10, kCy - 20, kCx + 40, kCy - 52, kCx, kCy - 52);
                cairo_curve_to(cr, kCx - 40, kCy - 52, kCx - kRx + 10, kCy - 20, kCx - kRx + 4, kCy + 40);
                cairo_clip(cr);
                clothPattern(cr, l.hatColor);
                cairo_restore(cr);
            }
            // Each ring of the agal is a unit arc stretched to 80 x 18. The restore comes before
            // the stroke: the path keeps its stretched shape, but the pen stays an even 11 px
            // instead of being stretched with it. The new path stops cairo from joining the arc to
            // an earlier point.
            for (double dy : {0.0, 14.0}) {
                cairo_new_path(cr);
                cairo_save(cr);
                cairo_translate(cr, kCx, kCy - 78 + dy);
                cairo_scale(cr, kRx + 2, 18);
                cairo_arc(cr, 0, 0, 1, M_PI * 1.05, M_PI * 1.95);
                cairo_restore(cr);
                strokeOnly(cr, hex(0x1c1714), 11);
            }
            break;
        }
        case Hat::Taqiyah:
            cairo_move_to(cr, kCx - kRx + 2, kCy - 48);
            cairo_curve_to(cr, kCx - kRx + 6, kCy - 118, kCx + kRx - 6, kCy - 118, kCx + kRx - 2, kCy - 48);
            cairo_close_path(cr);
            fillShaded(cr, l.hatColor, kCy - 110, kCy - 48);
            // Seven dots, 18 px apart, run from x = 106 to 214 and so are centred on the head.
            for (int i = 0; i < 7; ++i) {
                ellipse(cr, kCx - 54 + i * 18, kCy - 62, 4, 4);
                fillOnly(cr, pal::grey, 0.6);
            }
            break;
        case Hat::Fez:
            // Narrows from 112 px at the head to 84 px at the top. The tassel's cord starts in the
            // middle of the top and hangs down the right side.
            cairo_move_to(cr, kCx - 56, kCy - 58);
            cairo_line_to(cr, kCx - 42, kCy - 132);
            cairo_line_to(cr, kCx + 42, kCy - 132);
            cairo_line_to(cr, kCx + 56, kCy - 58);
            cairo_close_path(cr);
            fillShaded(cr, l.hatColor, kCy - 132, kCy - 58);
            cairo_move_to(cr, kCx, kCy - 132);
            cairo_curve_to(cr, kCx + 30, kCy - 128, kCx + 50, kCy - 110, kCx + 52, kCy - 82);
            strokeOnly(cr, hex(0x1c1714), 6);
            ellipse(cr, kCx + 52, kCy - 78, 7, 10);
            fillOnly(cr, hex(0x1c1714));
            break;
        case Hat::Cap:
            cairo_move_to(cr, kCx - kRx - 2, kCy - 36);
            cairo_curve_to(cr, kCx - kRx, kCy - 124, kCx + kRx, kCy - 124, kCx + kRx + 2, kCy - 36);
            cairo_close_path(cr);
            fillShaded(cr, l.hatColor, kCy - 120, kCy - 36);
            // The brim is a second shape over the crown's lower edge. It runs on to x = 284, 46 px
            // past the head, so the cap points to the right while the face looks ahead.
            cairo_new_path(cr);
            cairo_move_to(cr, kCx - kRx, kCy - 40);
            cairo_curve_to(cr, kCx - 30, kCy - 54, kCx + 60, kCy - 56, kCx + kRx + 46, kCy - 30);
            cairo_curve_to(cr, kCx + 60, kCy - 22, kCx - 30, kCy - 24, kCx - kRx, kCy - 40);
            cairo_close_path(cr);
            fillOutlined(cr, darker(l.hatColor, 0.15));
            ellipse(cr, kCx, kCy - 112, 9, 6);
            fillOnly(cr, darker(l.hatColor, 0.3));
            break;
        case Hat::Hijab:
            // The front edge around the face and a small pin.
            ellipse(cr, kCx, kCy + 6, kRx - 8, kRy - 6);
            // The 12 px band lies on a 70 x 82 ellipse and hides the outline of the smaller,
            // covered head. Its outer edge is at 76 x 88, exactly where the thin outline runs
            // next.
            strokeOnly(cr, darker(l.hatColor, 0.12), 12);
            ellipse(cr, kCx, kCy + 6, kRx - 2, kRy);
            strokeOnly(cr, outlineOf(l.hatColor), 4);
            ellipse(cr, kCx + 44, kCy + 84, 8, 8);
            fillOutlined(cr, pal::gold, 3);
            break;
        case Hat::Headband:
            // The same arc is stroked twice, 20 px wide in the outline colour and then 13 px in
            // the band's colour, which leaves a border of 3.5 px on each side. As with the agal,
            // the scale is undone before the stroke so the width stays even.
            cairo_save(cr);
            cairo_translate(cr, kCx, kCy - 44);
            cairo_scale(cr, kRx + 4, 34);
            cairo_arc(cr, 0, 0, 1, M_PI * 1.0, M_PI * 2.0);
            cairo_restore(cr);
            strokeOnly(cr, outlineOf(l.hatColor), 20);
            cairo_save(cr);
            cairo_translate(cr, kCx, kCy - 44);
            cairo_scale(cr, kRx + 4, 34);
            cairo_arc(cr, 0, 0, 1, M_PI * 1.0, M_PI * 2.0);
            cairo_restore(cr);
            strokeOnly(cr, l.hatColor, 13);
            break;
        case Hat::None:
            break;
    }
}

// The hair on the chin and jaw, painted before the face so that the mouth lies on top of it. The
// moustache isn't here: face adds it after the mouth.
void whiskersUnder(cairo_t* cr, const Look& l) {
    if (l.whiskers == Whiskers::Beard) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - kRx + 2, kCy + 4);
        cairo_curve_to(cr, kCx - kRx + 4, kCy + 110, kCx + kRx - 4, kCy + 110, kCx + kRx - 2, kCy + 4);
        cairo_curve_to(cr, kCx + 50, kCy + 40, kCx + 40, kCy + 52, kCx, kCy + 50);
        cairo_curve_to(cr, kCx - 40, kCy + 52, kCx - 50, kCy + 40, kCx - kRx + 2, kCy + 4);
        cairo_close_path(cr);
        fillShaded(cr, l.hair, kCy, kCy + kRy + 20);
    } else if (l.whiskers == Whiskers::Goatee) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - 26, kCy + 62);
        cairo_curve_to(cr, kCx - 20, kCy + 104, kCx + 20, kCy + 104, kCx + 26, kCy + 62);
        cairo_curve_to(cr, kCx + 10, kCy + 74, kCx - 10, kCy + 74, kCx - 26, kCy + 62);
        cairo_close_path(cr);
        fillOutlined(cr, l.hair, 3);
    } else if (l.whiskers == Whiskers::Stubble) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx - kRx + 8, kCy + 20);
        cairo_curve_to(cr, kCx - kRx + 10, kCy + 100, kCx + kRx - 10, kCy + 100, kCx + kRx - 8, kCy + 20);
        cairo_curve_to(cr, kCx + 40, kCy + 50, kCx - 40, kCy + 50, kCx - kRx + 8, kCy + 20);
        cairo_close_path(cr);
        // No outline and 22% of the hair colour, so the skin shows through.
        fillOnly(cr, l.hair, 0.22);
    }
}

// The features are placed from the eye line at y = 162, with the eyes at x = 130 and 190, and from
// the mouth line `my` at 220. Only this function reads the mood, so the three pictures of a look
// differ in nothing but the face.
void face(cairo_t* cr, const Look& l, Mood m) {
    const double ey = kCy + 4, ex = 30;
    // Looks without drawn hair get dark brows; the others take their hair colour, so the bald m3H
    // has grey ones.
    const Rgb browC = l.hat == Hat::Hijab || l.hairStyle == Hair::None ? hex(0x2b1d14) : l.hair;
    // Cheeks.
    for (int side : {-1, 1}) {
        ellipse(cr, kCx + side * 46, ey + 34, 16, 10);
        fillOnly(cr, hex(0xf0776a), m == Mood::Sad ? 0.12 : 0.35);
    }
    // Brows: raised when happy, level when waiting, pulled down and in when cross.
    for (int side : {-1, 1}) {
        const double x = kCx + side * ex;
        cairo_new_path(cr);
        if (m == Mood::Happy) {
            cairo_move_to(cr, x - 14, ey - 26);
            cairo_curve_to(cr, x - 6, ey - 36, x + 6, ey - 36, x + 14, ey - 26);
        } else if (m == Mood::Okay) {
            cairo_move_to(cr, x - 14, ey - 28);
            cairo_line_to(cr, x + 14, ey - 28);
        } else {
            // Here `side` mirrors the slope as well: the inner end is at ey - 34 and the outer at
            // ey - 22. The right brow falls from (174, 128) to (204, 140), the left one the other
            // way.
            cairo_move_to(cr, x - side * 16, ey - 34);
            cairo_line_to(cr, x + side * 14, ey - 22);
        }
        strokeOnly(cr, browC, 7);
    }
    // Eyes.
    for (int side : {-1, 1}) {
        const double x = kCx + side * ex;
        if (m == Mood::Happy) {
            cairo_new_path(cr);
            // The angles 1.1 pi to 1.9 pi are the upper part of the circle, so a happy eye is an
            // arch, closed by the smile. The other moods have open eyes with a light dot.
            cairo_arc(cr, x, ey + 4, 11, M_PI * 1.1, M_PI * 1.9);
            strokeOnly(cr, pal::ink, 6);
        } else {
            ellipse(cr, x, ey, 8.5, m == Mood::Sad ? 9 : 11);
            fillOnly(cr, pal::ink);
            ellipse(cr, x + 3, ey - 4, 3, 3);
            fillOnly(cr, {1, 1, 1});
            // The lid line crosses the eye 1 px below its top and makes it look half closed.
            if (m == Mood::Sad) {
                cairo_move_to(cr, x - 12, ey - 8);
                cairo_line_to(cr, x + 12, ey - 8);
                strokeOnly(cr, darker(l.skin, 0.3), 4);
            }
        }
    }
    // Nose.
    cairo_new_path(cr);
    cairo_move_to(cr, kCx - 4, ey + 14);
    cairo_curve_to(cr, kCx - 12, ey + 34, kCx - 6, ey + 40, kCx + 6, ey + 38);
    strokeOnly(cr, darker(l.skin, 0.28), 4);
    // Mouth.
    const double my = kCy + 62;
    cairo_new_path(cr);
    if (m == Mood::Happy) {
        cairo_move_to(cr, kCx - 26, my - 6);
        cairo_curve_to(cr, kCx - 18, my + 26, kCx + 18, my + 26, kCx + 26, my - 6);
        cairo_close_path(cr);
        fillOutlined(cr, hex(0x8e2b22), 4);
        // The mouth is traced again as a clip for the tongue and teeth. It is needed: the tongue
        // reaches down to my + 27, but the mouth's lowest point is only about my + 18. The restore
        // lifts the clip before the moustache and glasses are drawn.
        cairo_save(cr);
        cairo_move_to(cr, kCx - 26, my - 6);
        cairo_curve_to(cr, kCx - 18, my + 26, kCx + 18, my + 26, kCx + 26, my - 6);
        cairo_close_path(cr);
        cairo_clip(cr);
        ellipse(cr, kCx, my + 18, 14, 9);
        fillOnly(cr, hex(0xf07b7b));
        cairo_rectangle(cr, kCx - 24, my - 8, 48, 8);
        fillOnly(cr, {1, 1, 1});
        cairo_restore(cr);
    } else if (m == Mood::Okay) {
        cairo_move_to(cr, kCx - 16, my + 2);
        cairo_curve_to(cr, kCx - 6, my + 8, kCx + 6, my + 8, kCx + 16, my + 2);
        strokeOnly(cr, hex(0x8e2b22), 5);
    } else {
        cairo_move_to(cr, kCx - 18, my + 10);
        cairo_curve_to(cr, kCx - 8, my - 4, kCx + 8, my - 4, kCx + 18, my + 10);
        strokeOnly(cr, hex(0x8e2b22), 5);
        // A drop of sweat: the wait is too long.
        cairo_new_path(cr);
        const double sx = kCx + 62, sy = kCy - 44;
        cairo_move_to(cr, sx, sy - 18);
        cairo_curve_to(cr, sx + 14, sy, sx + 12, sy + 12, sx, sy + 12);
        cairo_curve_to(cr, sx - 12, sy + 12, sx - 14, sy, sx, sy - 18);
        fillOutlined(cr, hex(0x8fd3f4), 3);
    }
    // Drawn after the mouth and shared by three kinds of whiskers. Its lower edge is at my - 8 in
    // the middle, just above the open mouth's top at my - 6, so a smile stays visible.
    if (l.whiskers == Whiskers::Moustache || l.whiskers == Whiskers::Beard ||
        l.whiskers == Whiskers::Goatee) {
        cairo_new_path(cr);
        cairo_move_to(cr, kCx, my - 14);
        cairo_curve_to(cr, kCx - 16, my - 22, kCx - 34, my - 16, kCx - 36, my - 2);
        cairo_curve_to(cr, kCx - 22, my - 8, kCx - 10, my - 6, kCx, my - 8);
        cairo_curve_to(cr, kCx + 10, my - 6, kCx + 22, my - 8, kCx + 36, my - 2);
        cairo_curve_to(cr, kCx + 34, my - 16, kCx + 16, my - 22, kCx, my - 14);
        fillOutlined(cr, l.hair, 3);
    }
    // Last of all, so the frames lie over the eyes. Each lens is traced twice because the faint
    // white fill uses up the path before the frame is stroked. The bridge spans kCx - 10 to kCx +
    // 10, exactly the gap between the lenses.
    if (l.glasses) {
        for (int side : {-1, 1}) {
            roundRect(cr, kCx + side * ex - 20, ey - 16, 40, 32, 12);
            fillOnly(cr, {1, 1, 1}, 0.18);
            roundRect(cr, kCx + side * ex - 20, ey - 16, 40, 32, 12);
            strokeOnly(cr, hex(0x3a2a22), 5);
        }
        cairo_move_to(cr, kCx - 10, ey - 6);
        cairo_line_to(cr, kCx + 10, ey - 6);
        strokeOnly(cr, hex(0x3a2a22), 5);
    }
}

// The order of the calls is the picture's depth, so moving one changes what hides what. Back hair
// goes behind the torso, the drape or neck goes over the torso, and the head hides the inner part
// of either. Beard, hair, hat and face then follow on top of the head.
void drawCustomer(cairo_t* cr, const Look& l, Mood m) {
    const bool covered = l.hat == Hat::Hijab || l.hat == Hat::Keffiyeh || l.hat == Hat::Ghutra;
    hairBack(cr, l);
    torso(cr, l);
    // Falling cloth takes the neck's place, and the same flag makes earsAndHead drop the ears and
    // shrink the head to fit inside it.
    if (covered) drapeBack(cr, l);
    else neck(cr, l);
    earsAndHead(cr, l, covered);
    whiskersUnder(cr, l);
    hairFront(cr, l);
    hat(cr, l);
    face(cr, l, m);
}

}  // namespace

void addCustomers(Registry& reg) {
    // Each drawing function holds a reference to its row, not a copy. That works because kLooks is
    // static; a look built inside this loop would be gone by the time it is drawn.
    for (const Look& l : kLooks) {
        const std::string base = l.name;
        reg.add(base, 320, 420, [&l](cairo_t* cr) { drawCustomer(cr, l, Mood::Happy); });
        reg.add(base + "1", 320, 420, [&l](cairo_t* cr) { drawCustomer(cr, l, Mood::Okay); });
        reg.add(base + "2", 320, 420, [&l](cairo_t* cr) { drawCustomer(cr, l, Mood::Sad); });
    }
    // The look a customer template shows before a scene gives it its own.
    reg.add("Customers/Default", 320, 420, [](cairo_t* cr) { drawCustomer(cr, kLooks[0], Mood::Okay); });
}

}  // namespace art
