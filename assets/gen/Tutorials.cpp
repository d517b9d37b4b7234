// Tutorial hints: a card with a picture of what the hint talks about and its words, drawn
// for Arabic at "Tutorials/NAME" and for English at "Tutorials/EnNAME". 1000 x 500 px (2:1).
#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

enum class Pic { Order, Breads, Falafel, HummusSpoon, Product, Cash, Tea, Map, Level };

struct Hint {
    const char* name;
    Words words;
    Pic pic;
    int product;  // for Pic::Product and Pic::Order
};

const Hint kHints[] = {
    {"hummusTut11", {"أهلاً بك! وصل زبون. انظر إلى طلبه في الفقاعة.", "Welcome! A customer is here. Look at the order in the bubble."}, Pic::Order, 4},
    {"hummusTut12", {"اضغط على كومة الخبز لتضع رغيفاً على الطاولة.", "Tap the bread pile to put a bread on the counter."}, Pic::Breads, 0},
    {"hummusTut13", {"اضغط على المقلاة لتقلي الفلافل، ثم اسحب الفلافل إلى الخبز.", "Tap the fryer to fry falafel, then drag the falafel onto the bread."}, Pic::Falafel, 0},
    {"hummusTut14", {"الآن اسحب ملعقة حمص إلى الساندويتش.", "Now drag a spoon of hummus onto the sandwich."}, Pic::HummusSpoon, 0},
    {"hummusTut16", {"الساندويتش جاهز! اسحبه إلى الزبون.", "The sandwich is ready! Drag it to the customer."}, Pic::Product, 4},
    {"hummusTut17", {"أحسنت! اضغط على النقود لتجمعها.", "Well done! Tap the cash to collect it."}, Pic::Cash, 0},
    {"hummusTut21", {"هذا الزبون يريد شاياً. اضغط على الإبريق لتحضّر كوباً.", "This customer wants tea. Tap the tea pot to brew a cup."}, Pic::Tea, 0},
    {"hummusTut23", {"عندما يمتلئ الكوب اسحبه إلى الزبون.", "When the cup is full, drag it to the customer."}, Pic::Product, 25},
    {"hummusTut3", {"اضغط على خبز الحمام، ثم أضف الفول بالملعقة.", "Tap the hamam bread, then add fool with its spoon."}, Pic::Product, 19},
    {"TutHumSalad1", {"جديد: السلطة! حضّر أولاً ساندويتش فلافل وحمص.", "New: salad! First make a falafel and hummus sandwich."}, Pic::Product, 4},
    {"TutHumSalad2", {"الآن أضف السلطة بالملعقة.", "Now add the salad with its spoon."}, Pic::Product, 5},
    {"TutHumHot1", {"جديد: الشطة! حضّر أولاً ساندويتش مع السلطة.", "New: hot sauce! First make a sandwich with salad."}, Pic::Product, 5},
    {"TutHumHot2", {"الآن أضف الشطة فوقه.", "Now add hot sauce on top."}, Pic::Product, 6},
    {"TutHumCon1", {"جديد: العلب! بعض الزبائن يريدون الحمص في علبة.", "New: containers! Some customers want their hummus in a container."}, Pic::Product, 9},
    {"TutHumCon2", {"اضغط على العلب، ثم املأ واحدة بالحمص.", "Tap the containers, then fill one with hummus."}, Pic::Product, 12},
    {"TutHumCon3", {"اسحب العلبة إلى الزبون.", "Drag the container to the customer."}, Pic::Product, 12},
    {"Tut01", {"مرحباً بك في مطاعمك! اضغط على مطعم الحمص والفلافل لتفتحه.", "Welcome to your restaurants! Tap the hummus and falafel restaurant to open it."}, Pic::Map, 0},
    {"Tut02", {"ادخل المطعم، اختر مرحلة وابدأ الطبخ!", "Enter the restaurant, choose a level and start cooking!"}, Pic::Level, 0},
};

void picture(cairo_t* cr, const Hint& h, double cx, double cy) {
    ellipse(cr, cx, cy, 170, 170);
    fillShaded(cr, hex(0xfff3da), cy - 170, cy + 170, 5);
    Toppings t;
    switch (h.pic) {
        case Pic::Order:
            cairo_save(cr);
            cairo_translate(cr, cx - 130, cy - 120);
            cairo_scale(cr, 1.3, 1.3);
            speechBubble(cr, 200, 180);
            drawProductNumber(cr, h.product, 100, 76, 0.64);
            cairo_restore(cr);
            break;
        case Pic::Breads:
            for (int i = 0; i < 3; ++i) drawProduct(cr, Base::Regular, t, cx, cy + 50 - i * 30, 1.1);
            break;
        case Pic::Falafel:
            for (int k = 0; k < 5; ++k) falafelBall(cr, cx - 70 + (k % 3) * 70 + (k >= 3) * 35, cy + 30 - (k >= 3) * 55, 40);
            break;
        case Pic::HummusSpoon:
            t.falafel = true;
            drawProduct(cr, Base::Regular, t, cx, cy + 40, 1.0);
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
            text(cr, "1", cx, cy - 10, TextStyle{.px = 110}, 0, 0);
            for (int k = 0; k < 3; ++k) starShape(cr, cx - 70 + k * 70, cy + 110, 32, true);
            break;
    }
}

void hint(cairo_t* cr, const Hint& h, Lang l) {
    card(cr, 0, 0, 1000, 500, pal::cream, pal::teal);
    // The picture sits where the reader starts: on the right in Arabic, on the left in English.
    const bool rtl = l == Lang::Ar;
    picture(cr, h, rtl ? 790 : 210, 240);
    TextStyle st;
    st.px = 50;
    st.fill = pal::ink;
    st.strokeWidth = 0;
    st.maxWidth = 560;
    text(cr, pick(h.words, l), rtl ? 330 : 670, 240, st, 600, 330);
}

}  // namespace

void addTutorials(Registry& reg) {
    for (const Hint& h : kHints)
        reg.addLocalized(std::string("Tutorials/") + h.name, 1000, 500, [&h](cairo_t* cr, Lang l) { hint(cr, h, l); });
}

}  // namespace art
