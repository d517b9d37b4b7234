// The ads the desktop build shows as the game's own panels (house ads for the game itself), the
// reward notices of the videos and the purchase dialog of the shop.
#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

// Only size and outline colour vary here; fill and outline width stay at TextStyle's defaults.
// Callers writing on a coloured shape pass a darkened tone of that shape's colour as the stroke.
TextStyle style(double px, Rgb stroke = pal::outline) {
    TextStyle st;
    st.px = px;
    st.stroke = stroke;
    return st;
}

// Zero stroke width leaves plain ink letters, for text on pale surfaces where an outline isn't
// needed.
TextStyle inkStyle(double px) {
    TextStyle st;
    st.px = px;
    st.fill = pal::ink;
    st.strokeWidth = 0;
    return st;
}

// A kebab skewer from (x0, y) to (x1, y): meat, onion and pepper pieces on a steel rod.
void skewer(cairo_t* cr, double x0, double x1, double y, double r) {
    // The rod goes first so that the pieces cover its middle. It sticks out by r on the left and
    // 1.6 r on the right.
    cairo_move_to(cr, x0 - r, y);
    cairo_line_to(cr, x1 + r * 1.6, y);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    strokeOnly(cr, pal::steel, r * 0.35);
    const Rgb pieces[] = {pal::falafel, pal::tomato, hex(0x7a3f1d), pal::cucumber, pal::falafel, pal::chili};
    // Must not exceed the number of entries in `pieces`, which the loop indexes directly.
    const int n = 6;
    for (int i = 0; i < n; ++i) {
        // Centres piece i in its own sixth of the span. From 60 to 260 the centres run 76.7, 110,
        // ... 243.3; with r = 26 each piece is 39 wide, so neighbours overlap slightly and the
        // later one lies on top.
        const double x = x0 + (x1 - x0) * (i + 0.5) / n;
        roundRect(cr, x - r * 0.75, y - r, r * 1.5, r * 2, r * 0.5);
        fillShaded(cr, pieces[i], y - r, y + r, kOutline * 0.8);
    }
}

// A sunny stall under an awning: the picture inside the video and the interstitial.
void stallScene(cairo_t* cr, double x, double y, double w, double h) {
    // The clip rounds the scene's corners: the sky's paint would otherwise flood the whole
    // surface, and the ground below is deliberately drawn past the edges. The save lets the
    // restore lift the clip again.
    cairo_save(cr);
    roundRect(cr, x, y, w, h, 30);
    cairo_clip(cr);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.55, 0.82, 0.96);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.98, 0.9, 0.7);
    cairo_set_source(cr, sky);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can be dropped once painting is
    // done.
    cairo_pattern_destroy(sky);
    ellipse(cr, x + w * 0.85, y + h * 0.18, h * 0.1, h * 0.1);
    fillOnly(cr, pal::lemon);
    roundRect(cr, x - 20, y + h * 0.72, w + 40, h * 0.4, 0);
    fillOnly(cr, pal::sand);
    // The awning's stripes.
    for (int i = 0; i < 8; ++i) {
        // Eight stripes of a tenth of the width each span 0.1 w to 0.9 w, red on even i and white
        // on odd.
        roundRect(cr, x + w * 0.1 + i * w * 0.1, y + h * 0.12, w * 0.1, h * 0.14, 8);
        fillOutlined(cr, i % 2 ? pal::white : pal::red);
    }
    // The counter reaches down to 0.76 h, past the ground's top at 0.72 h, so no sky shows between
    // them.
    roundRect(cr, x + w * 0.12, y + h * 0.5, w * 0.76, h * 0.26, 18);
    fillShaded(cr, pal::wood, y + h * 0.5, y + h * 0.76);
    cairo_restore(cr);
    // Drawn after the counter so that the food stands in front. The pieces' lower edge is 0.44 h +
    // 0.06 h = 0.5 h, exactly the counter's top.
    skewer(cr, x + w * 0.2, x + w * 0.5, y + h * 0.44, h * 0.06);
    falafelBall(cr, x + w * 0.62, y + h * 0.45, h * 0.06);
    falafelBall(cr, x + w * 0.7, y + h * 0.42, h * 0.06);
    teaGlass(cr, x + w * 0.8, y + h * 0.42, true);
}

void interstitial(cairo_t* cr, Lang l) {
    card(cr, 0, 40, 1400, 860, pal::panel, pal::panelEdge);
    ribbon(cr, 700, 90, 900, 140, pal::orange, pick({"افتح مطعم المشاوي!", "Open the Grill House!"}, l), 66);
    stallScene(cr, 120, 180, 1160, 480);
    text(cr, pick({"أسياخ الكباب والكفتة بانتظار زبائنك", "Kebab and kofta skewers wait for your customers"}, l),
         700, 720, inkStyle(46), 1160, 70);
    buttonFace(cr, 490, 770, 420, 110, pal::green);
    text(cr, pick({"العب الآن", "Play now"}, l), 700, 822, style(54, darker(pal::green, 0.5)), 360, 90);
}

void video(cairo_t* cr, Lang l) {
    roundRect(cr, 10, 10, 1580, 880, 40);
    fillOnly(cr, hex(0x1d1410));
    // Inset 40 px, the scene leaves a 30 px dark frame. It has to come before the ribbon and the
    // words, which lie on top of it.
    stallScene(cr, 40, 40, 1520, 820);
    ribbon(cr, 800, 110, 1000, 140, pal::purple, pick({"فلافل وكباب", "Falafel & Kebab"}, l), 70);
    text(cr, pick({"قدّم أسرع مع التطويرات!", "Serve faster with upgrades!"}, l), 800, 760,
         style(62), 1300, 90);
}

void videoDone(cairo_t* cr, Lang l) {
    // A radius of half the height (224 / 2) makes the ends full semicircles.
    roundRect(cr, 8, 8, 1334, 224, 112);
    fillShaded(cr, pal::green, 8, 232);
    text(cr, pick({"حصلت على المكافأة! أغلق الفيديو", "Reward earned! Close the video"}, l), 675, 116,
         style(74, darker(pal::green, 0.5)), 1200, 150);
}

void banner(cairo_t* cr, Lang l) {
    roundRect(cr, 4, 4, 1272, 192, 30);
    fillShaded(cr, pal::teal, 4, 196);
    // The rod's tip reaches about 260 + 26 * 1.6 = 302, so the caption has to keep to the right of
    // that.
    skewer(cr, 60, 260, 100, 26);
    text(cr, pick({"فلافل وكباب: مطعمان و80 مرحلة", "Falafel & Kebab: two restaurants, 80 levels"}, l),
         760, 100, style(60, darker(pal::teal, 0.5)), 900, 120);
}

void badge(cairo_t* cr, Lang l) {
    roundRect(cr, 6, 6, 188, 88, 20);
    fillShaded(cr, pal::lemon, 6, 94);
    text(cr, pick({"إعلان", "Ad"}, l), 100, 50, inkStyle(50), 160, 70);
}

// "+N" and its currency, or the grill's video ticked off.
void rewardNotice(cairo_t* cr, const char* amount, int kind) {
    roundRect(cr, 10, 10, 380, 140, 70);
    fillShaded(cr, pal::cream, 10, 150);
    if (kind == 0) gem(cr, 300, 80, 46);
    if (kind == 1) coin(cr, 300, 80, 48);
    if (kind == 2) {
        roundRect(cr, 250, 42, 100, 76, 12);
        fillOutlined(cr, pal::purple);
        cairo_move_to(cr, 285, 60);
        cairo_line_to(cr, 320, 80);
        cairo_line_to(cr, 285, 100);
        cairo_close_path(cr);
        fillOnly(cr, pal::white);
    }
    text(cr, amount, 150, 80, style(84, pal::goldDark), 220, 120);
}

void purchaseDialog(cairo_t* cr, Lang l) {
    card(cr, 0, 40, 1100, 700, pal::panel, pal::panelEdge);
    ribbon(cr, 550, 80, 720, 130, pal::orange, pick({"تأكيد الشراء", "Confirm purchase"}, l), 62);
    text(cr, pick({"متجر سطح المكتب: لا يُدفع أي مال حقيقي", "Desktop store: no real money is charged"}, l),
         550, 688, inkStyle(34), 960, 50);
}

// Carries no words, so one picture serves both languages.
void priceTag(cairo_t* cr) {
    roundRect(cr, 6, 6, 248, 78, 39);
    fillShaded(cr, pal::green, 6, 84);
}

}  // namespace

// Each size must fit the pixel coordinates fixed in its drawing function: VideoDone's pill spans 8
// to 1342 of 1350, for example. Changing one means changing the other. Functions that take a Lang
// go through addLocalized, the rest through add.
void addMonetization(Registry& reg) {
    reg.addLocalized("Ads/Interstitial", 1400, 900, interstitial);
    reg.addLocalized("Ads/Video", 1600, 900, video);
    reg.addLocalized("Ads/VideoDone", 1350, 240, videoDone);
    reg.addLocalized("Ads/Banner", 1280, 200, banner);
    reg.addLocalized("Ads/Badge", 200, 100, badge);
    // The lambdas bind amount and kind to fit the one-argument form; they capture nothing, and the
    // string literals outlive any use of them.
    reg.add("Ads/RewardDiamond", 400, 160, [](cairo_t* cr) { rewardNotice(cr, "+1", 0); });
    reg.add("Ads/RewardGold", 400, 160, [](cairo_t* cr) { rewardNotice(cr, "+100", 1); });
    reg.add("Ads/RewardGrillStep", 400, 160, [](cairo_t* cr) { rewardNotice(cr, "+1", 2); });
    reg.addLocalized("IAP/PurchaseDialog", 1100, 740, purchaseDialog);
    reg.add("IAP/PriceTag", 260, 90, priceTag);
}

}  // namespace art
