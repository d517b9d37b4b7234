// Tutorial hints: a card with a picture of what the hint talks about, its words, and an arrow
// at the edge the scene turns towards the station or customer; cards that go on by a tap say
// so. Drawn for Arabic at "Tutorials/NAME" and for English at "Tutorials/EnNAME"; the sizes and
// arrows come from the tutorials' shared hint geometry.
#include <cmath>
#include <string_view>

#include "../../tutorials/HintArt.h"

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

// Selects the branch of picture() that draws a hint's subject; a new value needs its own case
// there, or only the empty disc appears.
enum class Pic { Order, Breads, Falafel, HummusSpoon, Product, Cash, Tea, Map, Level };

// The name serves twice: it completes the registry key under "Tutorials/" and it is the key hint()
// uses to look up the arrow and tap setting.
struct Hint {
    const char* name;
    Words words;
    Pic pic;
    int product;  // for Pic::Product and Pic::Order
};

// The drawing callbacks keep references to these entries, so the table has to stay in static
// storage. Entries whose picture takes no product number carry 0, which picture() does not read.
const Hint kHints[] = {
    {"hummusTut11", {"زبون جديد! الفقاعة فوقه تُظهر طلبه.", "A new customer! The bubble above shows the order."}, Pic::Order, 4},
    {"hummusTut12", {"اضغط على كومة الخبز ليوضع رغيف على الطاولة.", "Tap the bread pile: a bread goes on the counter."}, Pic::Breads, 0},
    {"hummusTut13", {"اضغط على المقلاة. عندما تجهز الفلافل اسحبها إلى الخبز.", "Tap the fryer. When the falafel is ready, drag it onto the bread."}, Pic::Falafel, 0},
    {"hummusTut14", {"الآن اسحب ملعقة حمص إلى الساندويتش.", "Now drag a spoon of hummus onto the sandwich."}, Pic::HummusSpoon, 0},
    {"hummusTut16", {"جاهز! اسحب الساندويتش إلى الزبون.", "Ready! Drag the sandwich to the customer."}, Pic::Product, 4},
    {"hummusTut17", {"أحسنت! اضغط على النقود لتجمعها.", "Well done! Tap the cash to collect it."}, Pic::Cash, 0},
    {"hummusTut21", {"هذا الزبون يريد شاياً. اضغط على الإبريق لتحضّر كوباً.", "This customer wants tea. Tap the tea pot to brew a cup."}, Pic::Tea, 0},
    {"hummusTut23", {"عندما يمتلئ الكوب اسحبه إلى الزبون.", "When the cup is full, drag it to the customer."}, Pic::Product, 25},
    {"hummusTut3", {"اضغط على خبز الحمام، ثم اسحب الفول إليه بالملعقة.", "Tap the hamam bread, then drag fool onto it with the spoon."}, Pic::Product, 19},
    {"TutHumSalad1", {"جديد: السلطة! حضّر أولاً ساندويتش فلافل وحمص.", "New: salad! First make a falafel and hummus sandwich."}, Pic::Product, 4},
    {"TutHumSalad2", {"الآن اسحب السلطة إليه بملعقتها.", "Now drag the salad onto it with its spoon."}, Pic::Product, 5},
    {"TutHumHot1", {"جديد: الشطة! حضّر أولاً ساندويتش مع السلطة.", "New: hot sauce! First make a sandwich with salad."}, Pic::Product, 5},
    {"TutHumHot2", {"الآن اسحب الشطة إليه.", "Now drag hot sauce onto it."}, Pic::Product, 6},
    {"TutHumCon1", {"جديد: العلب! هذا الزبون يريد الحمص في علبة.", "New: containers! This customer wants hummus in a container."}, Pic::Product, 12},
    {"TutHumCon2", {"اضغط على العلب، ثم املأ واحدة بالحمص.", "Tap the containers, then fill one with hummus."}, Pic::Product, 9},
    {"TutHumCon3", {"اسحب العلبة إلى الزبون.", "Drag the container to the customer."}, Pic::Product, 12},
    {"Tut01", {"مرحباً بك في مطاعمك! مطعم الحمص والفلافل مفتوح لك.", "Welcome to your restaurants! The hummus and falafel restaurant is open."}, Pic::Map, 0},
    {"Tut02", {"اضغط على مطعم، اختر مرحلة وابدأ الطبخ!", "Tap a restaurant, choose a level and start cooking!"}, Pic::Level, 0},
};

constexpr Words kTapToGoOn{"اضغط هنا للمتابعة", "Tap here to go on"};

// Everything is laid out around (cx, cy) on a disc of radius 170. hint() shrinks the result
// through the cairo matrix, so sizes here are in unscaled units and must stay within that radius.
void picture(cairo_t* cr, const Hint& h, double cx, double cy) {
    ellipse(cr, cx, cy, 170, 170);
    fillShaded(cr, hex(0xfff3da), cy - 170, cy + 170, 5);
    Toppings t;
    switch (h.pic) {
        case Pic::Order:
            cairo_save(cr);
            // At scale 1.3 the bubble's 200 units span 260, so moving left by 130 centres it on
            // cx. The translation comes before the scale, which keeps the offset itself unscaled.
            cairo_translate(cr, cx - 130, cy - 120);
            cairo_scale(cr, 1.3, 1.3);
            speechBubble(cr, 200, 180);
            drawProductNumber(cr, h.product, 100, 76, 0.64);
            cairo_restore(cr);
            break;
        case Pic::Breads:
            // The pile is drawn bottom first, at cy + 50, cy + 20 and cy - 10, so each higher
            // bread overlaps the one below.
            for (int i = 0; i < 3; ++i) drawProduct(cr, Base::Regular, t, cx, cy + 50 - i * 30, 1.1);
            break;
        case Pic::Falafel:
            // Three balls form the lower row at x offsets -70, 0 and 70. For k = 3 and 4 the extra
            // 35 gives -35 and 35, and y rises by 55, so the upper two sit over the gaps.
            for (int k = 0; k < 5; ++k) falafelBall(cr, cx - 70 + (k % 3) * 70 + (k >= 3) * 35, cy + 30 - (k >= 3) * 55, 40);
            break;
        case Pic::HummusSpoon:
            t.falafel = true;
            drawProduct(cr, Base::Regular, t, cx, cy + 40, 1.0);
            // The handle's path is laid twice: a 22 wide stroke in the outline colour, then a 13
            // wide one on top, leaving a rim of 4.5 on each side. The bowl follows to cover the
            // handle's lower end.
            cairo_move_to(cr, cx + 10, cy - 40);
            cairo_line_to(cr, cx + 110, cy - 130);
            strokeOnly(cr, outlineOf(pal::wood), 22);
            cairo_move_to(cr, cx + 10, cy - 40);
            cairo_line_to(cr, cx + 110, cy - 130);
            strokeOnly(cr, pal::wood, 13);
            ellipse(cr, cx - 10, cy - 30, 44, 28);
            fillShaded(cr, pal::metal, cy - 58, cy - 2);
            ellipse(cr, cx - 10, cy - 34, 36, 18);
            fillOnly(cr, pal::hummus);
            break;
        case Pic::Product: drawProductNumber(cr, h.product, cx, cy, 1.3); break;
        case Pic::Cash:
            for (int i = 0; i < 5; ++i) coin(cr, cx - 60 + (i % 3) * 60 + (i >= 3) * 30, cy + 30 - (i >= 3) * 60, 46);
            break;
        case Pic::Tea: teaGlass(cr, cx, cy - 10, true); break;
        case Pic::Map:
            ellipse(cr, cx, cy, 130, 130);
            fillShaded(cr, pal::grass, cy - 130, cy + 130);
            t.falafel = t.hummus = true;
            drawProduct(cr, Base::Regular, t, cx, cy, 0.9);
            break;
        case Pic::Level:
            roundRect(cr, cx - 100, cy - 110, 200, 200, 44);
            fillShaded(cr, pal::teal, cy - 110, cy + 90);
            // Zero fit sizes switch off the shrinking in text(), so the digit stays at 110.
            text(cr, "1", cx, cy - 10, TextStyle{.px = 110}, 0, 0);
            for (int k = 0; k < 3; ++k) starShape(cr, cx - 70 + k * 70, cy + 110, 32, true);
            break;
    }
}

// A fat arrow whose tip touches the picture's border at `tip`, coming from `base` on the card.
void arrow(cairo_t* cr, double bx, double by, double tx, double ty) {
    // The head takes the first 62 units and the shaft runs from there to len, so the two points
    // must be more than 62 apart or the outline folds over itself.
    const double len = std::hypot(tx - bx, ty - by);
    cairo_save(cr);
    cairo_translate(cr, tx, ty);
    // The angle runs from tip to base, which turns local +x back along the shaft. A base straight
    // below the tip gives atan2(positive, 0), a quarter turn, and the arrow points up.
    cairo_rotate(cr, std::atan2(by - ty, bx - tx));
    // Drawn pointing along -x from the tip at the origin.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 62, -48);
    cairo_line_to(cr, 62, -20);
    cairo_line_to(cr, len, -20);
    cairo_line_to(cr, len, 20);
    cairo_line_to(cr, 62, 20);
    cairo_line_to(cr, 62, 48);
    cairo_close_path(cr);
    fillShaded(cr, pal::orange, -48, 48, 6);
    cairo_restore(cr);
}

void hint(cairo_t* cr, const Hint& h, Lang l, int w, int hgt) {
    // The lookup can yield null; the card, picture and words are still drawn, but without the tap
    // line or arrow.
    const tutorials::HintPicture* geometry = tutorials::findHintPicture(h.name);
    const double m = w * (1 - tutorials::kCardShareX) / 2, my = hgt * (1 - tutorials::kCardShareY) / 2;
    card(cr, m, my, w - 2 * m, hgt - 2 * my, pal::cream, pal::teal);
    const double cx = w / 2.0, cy = hgt / 2.0;
    // The picture sits where the reader starts: on the right in Arabic, on the left in English.
    const bool rtl = l == Lang::Ar;
    // The 170 repeats the disc radius in picture(), giving 85 after scaling; change both together
    // or the words will overlap the picture.
    constexpr double kPictureScale = 0.5, kPictureRadius = 170 * kPictureScale, kPad = 32;
    const double pictureX = rtl ? w - m - kPad - kPictureRadius : m + kPad + kPictureRadius;
    cairo_save(cr);
    cairo_translate(cr, pictureX, cy);
    cairo_scale(cr, kPictureScale, kPictureScale);
    picture(cr, h, 0, 0);
    cairo_restore(cr);
    const bool tap = geometry && geometry->tapToGoOn;
    // The words fill the rest of the card, at the size that stays readable on a phone.
    const double gap = kPictureRadius + kPad;
    // Both reading directions leave the same text width, w - 2m - 266: 32 + 85 up to the picture's
    // centre, 85 + 32 beyond it, and 32 at the far edge.
    const double from = rtl ? m + kPad : pictureX + gap, to = rtl ? pictureX - gap : w - m - kPad;
    const double textX = (from + to) / 2, textW = to - from;
    const double px = tutorials::kHintTextUnits * tutorials::kHintPixelsPerUnit;
    // Height reserved at the card's foot for the tap line; at zero the words are centred in the
    // full height.
    const double noteH = tap ? px * 1.2 : 0;
    const double top = my + kPad, bottom = hgt - my - kPad - noteH;
    TextStyle st;
    st.px = px;
    st.fill = pal::ink;
    st.strokeWidth = 0;
    // Wrapping uses this width at each font size text() tries, so a smaller size can also reduce
    // the number of lines until the block fits.
    st.maxWidth = textW;
    text(cr, pick(h.words, l), textX, (top + bottom) / 2, st, textW, bottom - top);
    if (tap) {
        TextStyle note = st;
        note.px = px;
        note.fill = pal::teal;
        text(cr, pick(kTapToGoOn, l), textX, hgt - my - kPad - noteH / 2, note, textW, noteH);
    }
    // The arrow comes last so that it lies over the card.
    if (!geometry || geometry->arrow == tutorials::Arrow::None) return;
    const tutorials::ArrowDir d = tutorials::arrowDir(geometry->arrow);
    // World y points up, picture y down.
    const double tx = cx + d.x * cx, ty = cy - d.y * cy;
    const double reach = 110;
    // Dividing by the length keeps diagonal arrows at 110: for (1, 1) each axis moves about 78.
    // The base lies inward from the tip, and the y sign is reversed because of the flip above. A
    // zero direction would divide by zero.
    const double n = std::hypot(d.x, d.y);
    arrow(cr, tx - d.x / n * reach, ty + d.y / n * reach, tx, ty);
}

}  // namespace

void addTutorials(Registry& reg) {
    for (const Hint& h : kHints) {
        // The string_view makes this compare characters; two plain char pointers would compare
        // addresses.
        const bool big = std::string_view(h.name) == "Tut02";
        const int w = big ? tutorials::kBigHintWidthPx : tutorials::kHintWidthPx;
        const int hgt = big ? tutorials::kBigHintHeightPx : tutorials::kHintHeightPx;
        // The callback holds the hint by reference, which outlives the loop because kHints is
        // static, but copies w and hgt, which are gone after each pass.
        reg.addLocalized(std::string("Tutorials/") + h.name, w, hgt,
                         [&h, w, hgt](cairo_t* cr, Lang l) { hint(cr, h, l, w, hgt); });
    }
}

}  // namespace art
