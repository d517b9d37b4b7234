// The grill restaurant's kitchen: the charcoal grill with its meat and vegetable places, the
// skewer trays and vegetable bowls that dispense raw items, the plate pile, the plate places and
// the cola machine.
#include <cmath>

#include "Art.h"
#include "Food.h"
#include "GrillFood.h"

namespace art {
namespace {

constexpr Rgb kSteel = hex(0x4d4846), kAsh = hex(0x2e2724);

// The long charcoal trough of a grill, `slots` places wide (260 px a place, 320 px tall): the
// places sit on its coal bed, centred 140 px from the top, 150 + 260 i px from the left.
void grillBody(cairo_t* cr, int slots) {
    const double w = 40 + slots * 260.0;
    softShadow(cr, w / 2, 306, w * 0.48, 14);
    for (double x : {60.0, w - 60}) {
        roundRect(cr, x - 18, 262, 36, 56, 8);
        fillShaded(cr, darker(kSteel, 0.3), 262, 318, 4);
    }
    roundRect(cr, 12, 24, w - 24, 262, 26);
    fillShaded(cr, kSteel, 24, 286);
    // The bed of cold ash and charcoal the places light up.
    roundRect(cr, 26, 38, w - 52, 204, 18);
    fillOnly(cr, kAsh);
    speckles(cr, w / 2, 140, w / 2 - 40, 90, hex(0x47403c), slots * 40, 8, 7);
    speckles(cr, w / 2, 140, w / 2 - 40, 90, hex(0x5d2a18), slots * 8, 6, 9, 0.8);
    for (int i = 1; i < slots; ++i) {
        cairo_move_to(cr, 20 + i * 260, 44);
        cairo_line_to(cr, 20 + i * 260, 236);
        strokeOnly(cr, darker(kSteel, 0.2), 6);
    }
    // The front rim the skewers rest on, with rivets.
    roundRect(cr, 4, 232, w - 8, 36, 16);
    fillShaded(cr, hex(0x77716d), 232, 268);
    roundRect(cr, 24, 238, w - 48, 8, 4);
    fillOnly(cr, {1, 1, 1}, 0.25);
    for (int i = 0; i <= slots * 2; ++i) {
        ellipse(cr, 30 + i * (w - 60) / (slots * 2), 256, 4, 4);
        fillOnly(cr, darker(kSteel, 0.35));
    }
}

// Glowing coals over a 240 x 200 place; cold ones when `lit` is false. Lit, most lumps glow from
// a yellow core to a red rim and a few stay dark with a burning edge.
void coals(cairo_t* cr, bool lit) {
    roundRect(cr, 6, 8, 228, 184, 20);
    if (lit) {
        fillRadial(cr, 120, 100, 10, 120, 100, 140, {{0, hex(0x9e330f)}, {1, hex(0x38140d)}});
    } else {
        fillOnly(cr, hex(0x3a3330));
    }
    unsigned seed = 5;
    for (int i = 0; i < 26; ++i) {
        const double x = 22 + 196 * rnd(seed), y = 28 + 150 * rnd(seed), r = 13 + 10 * rnd(seed);
        const bool glowing = lit && rnd(seed) < 0.7;
        cairo_new_path(cr);
        for (int k = 0; k < 6; ++k) {
            const double a = k * M_PI / 3 + rnd(seed) * 0.5, rr = r * (0.75 + 0.3 * rnd(seed));
            cairo_line_to(cr, x + std::cos(a) * rr, y + std::sin(a) * rr * 0.8);
        }
        cairo_close_path(cr);
        if (glowing) {
            fillRadial(cr, x - r * 0.2, y - r * 0.2, 1, x, y, r,
                       {{0, hex(0xffd966)}, {0.55, hex(0xff731a)}, {1, hex(0x991f0d)}}, true);
            strokeOnly(cr, hex(0x4a1a0e), 2.5, 0.9);
        } else {
            setRgb(cr, lit ? hex(0x2a1c16) : hex(0x4b4440));
            cairo_fill_preserve(cr);
            strokeOnly(cr, lit ? hex(0xff7a26) : hex(0x6d6560), lit ? 3 : 2, 0.9);
        }
    }
    if (lit) speckles(cr, 120, 100, 100, 80, hex(0xffe08a), 12, 2.5, 11);
    roundRect(cr, 6, 8, 228, 184, 20);
    strokeOnly(cr, darker(kSteel, 0.3), 5);
}

// The grate over a meat place: steel bars across the coals.
void meatPlace(cairo_t* cr, bool lit) {
    coals(cr, lit);
    for (int i = 0; i < 6; ++i) {
        const double y = 30 + i * 28;
        cairo_move_to(cr, 12, y);
        cairo_line_to(cr, 228, y);
        strokeOnly(cr, hex(0x242020), 9);
        cairo_move_to(cr, 12, y - 2);
        cairo_line_to(cr, 228, y - 2);
        strokeOnly(cr, lit ? hex(0xb07050) : hex(0x8a8480), 3, 0.8);
    }
}

// A round iron griddle over the coals of a vegetable place.
void vegPlace(cairo_t* cr, bool lit) {
    coals(cr, lit);
    ellipse(cr, 120, 104, 104, 78);
    fillShaded(cr, hex(0x3c3735), 26, 182);
    ellipse(cr, 120, 100, 88, 64);
    if (lit) {
        fillRadial(cr, 120, 100, 5, 120, 100, 90, {{0, hex(0x733826)}, {1, hex(0x2e2929)}});
    } else {
        fillOnly(cr, hex(0x2e2a29));
    }
    for (int i = -2; i <= 2; ++i) {
        cairo_move_to(cr, 120 + i * 30 - 20, 56);
        cairo_line_to(cr, 120 + i * 30 + 20, 146);
        strokeOnly(cr, hex(0x1f1c1b), 4, 0.7);
    }
    shine(cr, 84, 64, 26, 8, 0.18);
}

// A steel tray with three raw skewers of one kind: a stick dispenser.
void skewerTray(cairo_t* cr, Meat m) {
    softShadow(cr, 130, 184, 120, 14);
    roundRect(cr, 8, 96, 244, 88, 18);
    fillShaded(cr, pal::metal, 96, 184);
    roundRect(cr, 20, 106, 220, 66, 12);
    fillOnly(cr, darker(pal::metal, 0.12));
    for (int i = 0; i < 3; ++i) skewer(cr, m, Cook::Raw, 130, 138 - i * 24, 0.72, -M_PI / 2 + 0.05 * (i - 1));
}

// A ceramic bowl heaped with one raw vegetable: a vegetable dispenser.
void vegBowl(cairo_t* cr, Veg v, Rgb glaze) {
    const double cx = 130, cy = 112;
    softShadow(cr, cx, 184, 116, 14);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 116, cy);
    cairo_curve_to(cr, cx - 112, cy + 84, cx + 112, cy + 84, cx + 116, cy);
    cairo_close_path(cr);
    fillShaded(cr, glaze, cy, cy + 70);
    for (int i = -3; i <= 3; ++i) {
        ellipse(cr, cx + i * 30, cy + 34 - std::abs(i) * 3, 6, 6);
        fillOnly(cr, pal::cream, 0.85);
    }
    ellipse(cr, cx, cy, 116, 30);
    fillOutlined(cr, lighter(glaze, 0.3));
    vegetable(cr, v, Cook::Raw, cx - 6, cy - 30, 0.9);
    vegetable(cr, v, Cook::Raw, cx + 14, cy - 8, 0.9);
}

// A soda fountain in the kitchen's teal with a picture of its drink: no brand, no words.
void colaMachine(cairo_t* cr) {
    softShadow(cr, 130, 308, 116, 12);
    roundRect(cr, 24, 20, 212, 284, 26);
    fillShaded(cr, pal::teal, 20, 304);
    roundRect(cr, 44, 30, 172, 70, 16);
    fillShaded(cr, pal::cream, 30, 100, 4);
    unsigned seed = 3;
    for (int i = 0; i < 8; ++i) {
        ellipse(cr, 58 + 144 * rnd(seed), 40 + 50 * rnd(seed), 3 + 4 * rnd(seed), 3 + 4 * rnd(seed));
        strokeOnly(cr, lighter(pal::teal, 0.3), 3, 0.9);
    }
    colaGlass(cr, true, 130, 62, 0.34);
    // The alcove a poured cup stands in (its rim comes just under the nozzle), with the lever
    // and the nozzle over it and the drip tray at its foot.
    roundRect(cr, 40, 108, 180, 186, 16);
    fillShaded(cr, darker(pal::teal, 0.45), 108, 294, 0);
    roundRect(cr, 104, 104, 52, 14, 6);
    fillShaded(cr, pal::metal, 104, 118, 4);
    roundRect(cr, 120, 116, 20, 12, 5);
    fillShaded(cr, pal::steel, 116, 128, 3);
    roundRect(cr, 40, 268, 180, 26, 10);
    fillShaded(cr, pal::steel, 268, 294, 4);
    for (int i = 0; i < 7; ++i) {
        cairo_move_to(cr, 58 + i * 24, 274);
        cairo_line_to(cr, 58 + i * 24, 288);
        strokeOnly(cr, darker(pal::steel, 0.35), 3);
    }
    shine(cr, 50, 44, 8, 26, 0.3);
}

// A free plate place: a slate board with a dashed mark where the next plate lands.
void plateMat(cairo_t* cr) {
    softShadow(cr, 120, 152, 106, 12);
    roundRect(cr, 10, 20, 220, 132, 26);
    fillShaded(cr, hex(0x6f6560), 20, 152, 4);
    roundRect(cr, 26, 34, 188, 104, 18);
    const double dash[] = {10, 8};
    cairo_set_dash(cr, dash, 2, 0);
    strokeOnly(cr, pal::sand, 4, 0.6);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The grill's bin: a steel pedal bin with a terracotta band, for burnt items and spoiled plates.
void trashBin(cairo_t* cr) {
    const double cx = 100;
    softShadow(cr, cx, 210, 84, 10);
    taper(cr, cx, 60, 206, 72, 62);
    fillShaded(cr, pal::metal, 60, 206);
    cairo_rectangle(cr, cx - 70, 120, 140, 26);
    fillOnly(cr, pal::terracotta);
    for (int i = -1; i <= 1; ++i) {
        ellipse(cr, cx + i * 40, 133, 5, 5);
        fillOnly(cr, pal::cream);
    }
    roundRect(cr, cx - 24, 196, 48, 14, 6);
    fillOutlined(cr, pal::steel, 3);
    // The domed lid, a little open.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 80, 62);
    cairo_curve_to(cr, cx - 70, 24, cx + 70, 18, cx + 82, 50);
    cairo_close_path(cr);
    fillShaded(cr, lighter(pal::metal, 0.1), 22, 62);
    ellipse(cr, cx, 32, 16, 7);
    fillOutlined(cr, pal::steel, 3);
    shine(cr, cx - 44, 110, 8, 36, 0.35);
}

}  // namespace

void platePile(cairo_t* cr) {
    softShadow(cr, 130, 184, 120, 14);
    for (int i = 0; i < 5; ++i) {
        const double y = 156 - i * 16;
        ellipse(cr, 130, y, 114, 34);
        fillShaded(cr, pal::white, y - 34, y + 34, 4);
        ellipse(cr, 130, y + 2, 104, 28);
        strokeOnly(cr, pal::terracotta, 4, 0.9);
    }
    ellipse(cr, 130, 92, 80, 20);
    fillOnly(cr, hex(0xf1ece4));
    shine(cr, 84, 80, 24, 6, 0.5);
}

void grillWithPlaces(cairo_t* cr, int slots, int lit, bool meat) {
    grillBody(cr, slots);
    for (int i = 0; i < slots; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 30 + i * 260, 40);
        if (meat)
            meatPlace(cr, i < lit);
        else
            vegPlace(cr, i < lit);
        cairo_restore(cr);
    }
}

void addGrill(Registry& reg) {
    reg.add("Mashawi/MeatGrill", 1080, 320, [](cairo_t* cr) { grillBody(cr, 4); });
    reg.add("Mashawi/VegGrill", 820, 320, [](cairo_t* cr) { grillBody(cr, 3); });
    reg.add("Mashawi/MeatPlace", 240, 200, [](cairo_t* cr) { meatPlace(cr, true); });
    reg.addLocked("Mashawi/MeatPlaceLocked", 240, 200, [](cairo_t* cr) { meatPlace(cr, false); });
    reg.add("Mashawi/VegPlace", 240, 200, [](cairo_t* cr) { vegPlace(cr, true); });
    reg.addLocked("Mashawi/VegPlaceLocked", 240, 200, [](cairo_t* cr) { vegPlace(cr, false); });

    const struct {
        const char* path;
        Meat meat;
    } trays[] = {{"Mashawi/KebabTray", Meat::Kabab}, {"Mashawi/KoftahTray", Meat::Koftah},
                 {"Mashawi/SheeshTray", Meat::Sheesh}};
    for (const auto& t : trays) {
        const Meat m = t.meat;
        reg.add(t.path, 260, 200, [m](cairo_t* cr) { skewerTray(cr, m); });
        reg.addSilhouette(std::string(t.path) + "Locked", 260, 200, [m](cairo_t* cr) { skewerTray(cr, m); });
    }
    const struct {
        const char* path;
        Veg veg;
        Rgb glaze;
    } bowls[] = {{"Mashawi/OnionsBowl", Veg::Onions, pal::tile},
                 {"Mashawi/PeppersBowl", Veg::Peppers, pal::terracotta},
                 {"Mashawi/TomatoBowl", Veg::Tomatoes, hex(0xe9c46a)}};
    for (const auto& b : bowls) {
        const Veg v = b.veg;
        const Rgb glaze = b.glaze;
        reg.add(b.path, 260, 200, [v, glaze](cairo_t* cr) { vegBowl(cr, v, glaze); });
        reg.addSilhouette(std::string(b.path) + "Locked", 260, 200,
                          [v, glaze](cairo_t* cr) { vegBowl(cr, v, glaze); });
    }
    reg.add("Mashawi/PlatePile", 260, 200, platePile);
    reg.addLocked("Mashawi/PlatePileLocked", 260, 200, platePile);
    reg.add("Mashawi/ColaMachine", 260, 320, colaMachine);
    reg.addLocked("Mashawi/ColaMachineLocked", 260, 320, colaMachine);
    reg.add("Mashawi/PlateMat", 240, 170, plateMat);
    reg.addLocked("Mashawi/PlateMatLocked", 240, 170, plateMat);
    reg.add("Mashawi/Trash", 200, 220, trashBin);
}

}  // namespace art
