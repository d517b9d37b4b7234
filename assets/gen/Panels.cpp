// Windows and panels: pause, results, level-up, goal banner, language choice, currency shop,
// the world map's restaurant windows, the restaurant menu's pages and the level buttons.
// Live numbers are drawn by the scenes on the slots left free here (docs/assets.md lists them).
#include <algorithm>
#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

TextStyle titleStyle(double px) {
    TextStyle st;
    st.px = px;
    return st;
}

TextStyle inkStyle(double px) {
    TextStyle st;
    st.px = px;
    st.fill = pal::ink;
    st.strokeWidth = 0;
    return st;
}

void slot(cairo_t* cr, double cx, double cy, double w, double h) {
    roundRect(cr, cx - w / 2, cy - h / 2, w, h, h / 2);
    fillOnly(cr, hex(0x6b4430), 0.9);
    roundRect(cr, cx - w / 2 + 6, cy - h / 2 + 6, w - 12, h - 12, h / 2 - 6);
    fillOnly(cr, hex(0x4a2e20));
}

void pausePanel(cairo_t* cr, Lang l) {
    card(cr, 0, 40, 900, 720);
    ribbon(cr, 450, 70, 620, 110, pal::orange, pick({"إيقاف مؤقت", "Paused"}, l), 60);
}

// A tall card that stands beside the results screen: the new player level in the badge (its
// number is a live label) and the gift it brought, each amount on a slot.
void levelUpPanel(cairo_t* cr, Lang l) {
    card(cr, 0, 40, 480, 680);
    ribbon(cr, 240, 84, 440, 100, pal::purple, pick({"مستوى جديد!", "Level up!"}, l), 50);
    text(cr, pick({"مستوى اللاعب", "Player level"}, l), 240, 178, inkStyle(40), 420, 56);
    star(cr, 240, 300, 104, 76, 10);
    fillShaded(cr, pal::purple, 196, 404);
    ellipse(cr, 240, 302, 62, 62);
    fillOnly(cr, hex(0x4a2e70));
    text(cr, pick({"هديتك", "Your gift"}, l), 240, 446, inkStyle(40), 420, 56);
    const bool en = l == Lang::En;
    const double icon = en ? 90 : 390, number = en ? 290 : 190;
    coin(cr, icon, 530, 34);
    slot(cr, number, 530, 270, 70);
    gem(cr, icon, 626, 32);
    slot(cr, number, 626, 270, 70);
}

// "Goal", the coin and the slot for the money along the top; under them, across the whole
// banner and large enough to read on a phone, that the money shown is the first star's.
void goalBanner(cairo_t* cr, Lang l) {
    roundRect(cr, 6, 10, 548, 180, 44);
    fillShaded(cr, pal::teal, 10, 190);
    text(cr, pick({"الهدف", "Goal"}, l), 120, 66, titleStyle(54), 200, 76);
    coin(cr, 262, 66, 34);
    slot(cr, 414, 66, 240, 86);
    star(cr, 70, 146, 22, 9);
    fillOutlined(cr, pal::gold, 2);
    TextStyle small = titleStyle(40);
    small.strokeWidth = 4;
    text(cr, pick({"للنجمة الأولى", "for the 1st star"}, l), 300, 146, small, 420, 50);
}

// The rows read from the icon to the number: icon, words, number from the left in English,
// mirrored in Arabic. A band along the bottom holds the screen's buttons; the title on the
// ribbon is a picture of its own (one for each number of stars), laid over it by the scene.
// The money rows' icons differ at a glance: one coin for the income, a coin with a green plus for
// the tips, two coins for the total, a stack for the player's gold.
void resultIcon(cairo_t* cr, int row, double x, double y) {
    switch (row) {
    case 0: coin(cr, x, y, 24); break;
    case 1:
        coin(cr, x - 3, y + 2, 22);
        ellipse(cr, x + 15, y - 14, 11, 11);
        fillOutlined(cr, pal::green, 2.5);
        cairo_move_to(cr, x + 9, y - 14);
        cairo_line_to(cr, x + 21, y - 14);
        cairo_move_to(cr, x + 15, y - 20);
        cairo_line_to(cr, x + 15, y - 8);
        strokeOnly(cr, pal::white, 3.5);
        break;
    case 2:
        coin(cr, x + 8, y - 5, 19);
        coin(cr, x - 8, y + 5, 19);
        break;
    case 5:
        for (int k = 0; k < 3; ++k) {
            ellipse(cr, x, y + 14 - k * 10, 24, 10);
            fillShaded(cr, pal::gold, y + 4 - k * 10, y + 24 - k * 10, 2.5);
        }
        coin(cr, x, y - 14, 16);
        break;
    default: break;
    }
}

// From the top: the title's ribbon, the level's name on a dark plaque (a live label), the three
// star places, room for the live goal bar and its line, the six rows, the buttons' band.
void resultsScreen(cairo_t* cr, Lang l) {
    card(cr, 0, 40, 1300, 1000);
    ribbon(cr, 650, 70, 760, 120, pal::green, "", 64);
    roundRect(cr, 470, 134, 360, 50, 25);
    fillOnly(cr, hex(0x4a2e20), 0.85);
    for (int i = 0; i < 3; ++i) {
        ellipse(cr, 450 + i * 200, 262, 76, 76);
        fillOnly(cr, hex(0xd9c09a));
        starShape(cr, 450 + i * 200, 264, 64, false);
    }
    const bool en = l == Lang::En;
    const auto mirrored = [en](double x) { return en ? x : 1300 - x; };
    for (int i = 0; i < 6; ++i) {
        const double y = 490 + i * 62;
        const double ix = mirrored(160);
        roundRect(cr, 110, y - 28, 1080, 56, 22);
        fillOnly(cr, i % 2 ? hex(0xf6dcb0) : hex(0xf1d09c));
        resultIcon(cr, i, ix, y);
        if (i == 3 || i == 4) {
            ellipse(cr, ix, y, 22, 22);
            fillShaded(cr, i == 3 ? pal::green : pal::red, y - 22, y + 22, 3);
            cairo_new_path(cr);
            if (i == 3) cairo_arc(cr, ix, y + 2, 11, 0.2, M_PI - 0.2);
            else cairo_arc(cr, ix, y + 15, 11, M_PI + 0.3, 2 * M_PI - 0.3);
            strokeOnly(cr, pal::white, 4);
        }
        // The row's caption is a live label of the scene, between its icon and its slot.
        slot(cr, mirrored(960), y, 400, 52);
    }
    roundRect(cr, 40, 880, 1220, 130, 40);
    fillOnly(cr, hex(0xe8c996), 0.7);
}

// A word on a dark pill, so that it reads on the map's grass whatever its colour.
void wordPicture(cairo_t* cr, const Words& w, Lang l, Rgb c) {
    roundRect(cr, 8, 14, 324, 84, 42);
    fillOnly(cr, hex(0x2a1a10), 0.62);
    TextStyle st = titleStyle(56);
    st.fill = c;
    text(cr, pick(w, l), 170, 56, st, 320, 100);
}

void shopPanel(cairo_t* cr, Lang l, bool gold) {
    card(cr, 0, 40, 1400, 900, pal::panel, gold ? pal::goldDark : hex(0x2f6f9f));
    ribbon(cr, 700, 84, 860, 150, gold ? pal::orange : pal::blue,
           pick(gold ? Words{"متجر الذهب", "Gold shop"} : Words{"متجر الألماس", "Diamond shop"}, l), 84);
}

void pack(cairo_t* cr, bool gold, int count, const char* amount) {
    roundRect(cr, 10, 10, 280, 300, 36);
    fillShaded(cr, gold ? hex(0xfff0c4) : hex(0xd8f3fb), 10, 310);
    // A pile centred on the card above the amount: the bottom row as wide as a full pyramid of
    // `count` needs, each row above one shorter, the top row holding what is left.
    int width = 1;
    while (width * (width + 1) / 2 < count) ++width;
    int rows = 0;
    for (int w = width, left = count; left > 0; left -= std::min(w, left), --w) ++rows;
    const double bottom = 130 + (rows - 1) * 18;
    for (int row = 0, left = count; left > 0; ++row, --width) {
        const int n = std::min(width, left);
        left -= n;
        for (int k = 0; k < n; ++k) {
            const double x = 150 + (k - (n - 1) / 2.0) * 60, y = bottom - row * 36;
            if (gold) coin(cr, x, y, 36);
            else gem(cr, x, y, 34);
        }
    }
    TextStyle st = titleStyle(54);
    st.stroke = gold ? pal::goldDark : hex(0x2f6f9f);
    text(cr, amount, 150, 262, st, 250, 70);
}

void languagePanel(cairo_t* cr) {
    card(cr, 0, 40, 900, 640);
    // Its words, in both languages, are the scene's.
    ribbon(cr, 450, 70, 640, 110, pal::teal, "", 58);
    // A small globe.
    ellipse(cr, 450, 340, 60, 60);
    fillShaded(cr, pal::blue, 280, 400);
    ellipse(cr, 430, 325, 26, 18);
    fillOnly(cr, pal::green);
    ellipse(cr, 476, 362, 18, 14);
    fillOnly(cr, pal::green);
}

// The window's words and pictures keep to its upper part: the scene lays its buttons in a row
// centred 615 px down (the picture is 1000 x 760), clear of the frame's inner border.
void restaurantWindow(cairo_t* cr, Lang l, bool grill) {
    card(cr, 0, 40, 1000, 720);
    ribbon(cr, 500, 70, 700, 120, grill ? pal::red : pal::green,
           pick(grill ? kGrillRestName : kHummusRestName, l), 62);
    if (grill) {
        cairo_move_to(cr, 320, 220);
        cairo_line_to(cr, 680, 220);
        strokeOnly(cr, pal::steel, 10);
        for (int i = 0; i < 5; ++i) {
            roundRect(cr, 350 + i * 62, 182, 54, 76, 20);
            fillShaded(cr, i % 2 ? hex(0xe2472c) : hex(0x8a3f1e), 182, 258);
        }
        // The words (owner, price, videos) are live labels of the scene, and the videos' count
        // stands on a slot of its own that hides with it once the grill is open.
    } else {
        Toppings t;
        t.falafel = t.hummus = t.salad = true;
        drawProduct(cr, Base::Regular, t, 380, 270, 1.2);
        drawProduct(cr, Base::Tea, {}, 660, 260, 0.95);
        // The description is a live label of the scene.
    }
}

void pagePanel(cairo_t* cr, Lang l, const Words& title, Rgb c, Rgb fill = pal::panel, Rgb edge = pal::panelEdge) {
    card(cr, 0, 40, 1600, 960, fill, edge);
    ribbon(cr, 800, 84, 900, 150, c, pick(title, l), 84);
}

void tab(cairo_t* cr, bool selected) {
    const Rgb c = selected ? pal::orange : hex(0xc9a37a);
    roundRect(cr, 6, 6, 388, 150, 36);
    fillShaded(cr, c, 6, 156);
    if (selected) {
        roundRect(cr, 30, 14, 340, 30, 15);
        fillOnly(cr, {1, 1, 1}, 0.3);
    }
}

// A soft gold halo, drawn behind the selected upgrade button: only its rim shows around it.
void upgradeGlow(cairo_t* cr) {
    for (int i = 0; i < 10; ++i) {
        const double inset = 2 + i * 3;
        roundRect(cr, inset, inset, 680 - 2 * inset, 250 - 2 * inset, 50 - i * 2);
        strokeOnly(cr, i < 5 ? pal::gold : hex(0xffd54a), 6, 0.12 + 0.09 * i);
    }
    roundRect(cr, 30, 30, 620, 190, 30);
    fillOnly(cr, hex(0xfff1a8));
}

void levelButton(cairo_t* cr, bool locked, Rgb c = pal::teal) {
    roundRect(cr, 10, 18, 200, 200, 44);
    fillOnly(cr, darker(locked ? pal::grey : c, 0.35));
    roundRect(cr, 10, 10, 200, 196, 44);
    fillShaded(cr, locked ? hex(0xb3aba3) : c, 10, 206);
    roundRect(cr, 28, 26, 164, 40, 20);
    fillOnly(cr, {1, 1, 1}, 0.22);
    if (locked) padlock(cr, 110, 108, 100);
}

}  // namespace

void addPanels(Registry& reg) {
    reg.addLocalized("GUI/PauseMenu", 900, 760, pausePanel);
    reg.addLocalized("GUI/LvlUp", 480, 720, levelUpPanel);
    reg.addLocalized("GUI/GoalA", 560, 200, goalBanner);
    reg.addLocalized("GUI/finishScreenBG", 1300, 1040, resultsScreen);
    reg.addLocalized("IAP/GoldWord", 340, 110, [](cairo_t* cr, Lang l) { wordPicture(cr, {"ذهب", "Gold"}, l, pal::gold); });
    reg.addLocalized("IAP/DiamondsWord", 340, 110, [](cairo_t* cr, Lang l) { wordPicture(cr, {"ألماس", "Diamonds"}, l, pal::diamond); });
    reg.addLocalized("IAP/GoldShop", 1400, 940, [](cairo_t* cr, Lang l) { shopPanel(cr, l, true); });
    reg.addLocalized("IAP/DiamondShop", 1400, 940, [](cairo_t* cr, Lang l) { shopPanel(cr, l, false); });
    const struct {
        const char* path;
        bool gold;
        int count;
        const char* amount;
    } packs[] = {{"IAP/Gold5k", true, 2, "5000"},       {"IAP/Gold20k", true, 3, "20000"},
                 {"IAP/Gold35k", true, 4, "35000"},     {"IAP/Gold60k", true, 5, "60000"},
                 {"IAP/Gold100k", true, 6, "100000"},   {"IAP/Gold200k", true, 7, "200000"},
                 {"IAP/Gold500k", true, 8, "500000"},   {"IAP/Gold1m", true, 10, "1000000"},
                 {"IAP/Dia10", false, 2, "10"},         {"IAP/Dia35", false, 3, "35"},
                 {"IAP/Dia70", false, 4, "70"},         {"IAP/Dia350", false, 5, "350"},
                 {"IAP/Dia10h", false, 6, "1000"},      {"IAP/Dia25h", false, 7, "2500"},
                 {"IAP/Dia50h", false, 9, "5000"}};
    for (const auto& p : packs) {
        const bool gold = p.gold;
        const int count = p.count;
        const char* amount = p.amount;
        reg.add(p.path, 300, 320, [=](cairo_t* cr) { pack(cr, gold, count, amount); });
    }
    reg.add("GUI/LanguagePanel", 900, 680, languagePanel);
    reg.addLocalized("Map/FalafelWindow", 1000, 760, [](cairo_t* cr, Lang l) { restaurantWindow(cr, l, false); });
    reg.addLocalized("Map/MashawiWindow", 1000, 760, [](cairo_t* cr, Lang l) { restaurantWindow(cr, l, true); });
    reg.add("Map/CountSlot", 150, 64, [](cairo_t* cr) { slot(cr, 75, 32, 150, 64); });
    // The dark pill under a caption that stands on the page, not on a button.
    reg.add("Menu/LabelStrip", 560, 84, [](cairo_t* cr) {
        roundRect(cr, 2, 2, 556, 80, 40);
        fillOnly(cr, hex(0x2a1a10), 0.62);
    });
    // The level page's title is a live label of the scene.
    reg.add("Menu/LevelsPanel", 1600, 1000, [](cairo_t* cr) { pagePanel(cr, Lang::Ar, {"", ""}, pal::green); });
    reg.addLocalized("Menu/UpgradesPanel", 1600, 1000, [](cairo_t* cr, Lang l) { pagePanel(cr, l, {"التطويرات", "Upgrades"}, pal::orange); });
    // The grill restaurant's menu pages: charcoal frames with ember-coloured ribbons.
    const Rgb grillFill = hex(0xfbe6d2), grillEdge = hex(0x5a3a30);
    reg.addLocalized("Menu/MashawiLevelsPanel", 1600, 1000, [=](cairo_t* cr, Lang l) {
        pagePanel(cr, l, {"اختر المرحلة", "Choose Level"}, pal::red, grillFill, grillEdge);
    });
    reg.addLocalized("Menu/MashawiUpgradesPanel", 1600, 1000, [=](cairo_t* cr, Lang l) {
        pagePanel(cr, l, {"التطويرات", "Upgrades"}, hex(0xd9802a), grillFill, grillEdge);
    });
    reg.add("Menu/TabSelected", 400, 160, [](cairo_t* cr) { tab(cr, true); });
    reg.add("Menu/TabUnselected", 400, 160, [](cairo_t* cr) { tab(cr, false); });
    reg.add("Menu/UpgradeButton", 620, 190, [](cairo_t* cr) {
        roundRect(cr, 6, 6, 608, 178, 36);
        fillShaded(cr, hex(0xfff3da), 6, 184);
    });
    reg.add("Menu/UpgradeGlow", 680, 250, upgradeGlow);
    reg.add("Menu/SidePanel", 640, 900, [](cairo_t* cr) { card(cr, 0, 20, 640, 880, hex(0xfff3da)); });
    reg.add("Levels/LevelButton", 220, 230, [](cairo_t* cr) { levelButton(cr, false); });
    reg.add("Levels/LevelButtonLocked", 220, 230, [](cairo_t* cr) { levelButton(cr, true); });
    reg.add("Levels/MashawiLevelButton", 220, 230, [](cairo_t* cr) { levelButton(cr, false, hex(0xc8502a)); });
    reg.add("Levels/MashawiLevelButtonLocked", 220, 230, [](cairo_t* cr) { levelButton(cr, true, hex(0xc8502a)); });
    // The badge a locked level button wears in its corner (the button's live number stays readable).
    reg.add("Levels/Padlock", 120, 140, [](cairo_t* cr) { padlock(cr, 60, 72, 110); });
    reg.add("Levels/Star", 70, 70, [](cairo_t* cr) { starShape(cr, 35, 37, 31, true); });
    reg.add("Levels/StarEmpty", 70, 70, [](cairo_t* cr) { starShape(cr, 35, 37, 31, false); });
}

}  // namespace art
