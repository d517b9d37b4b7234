// Particle pictures: steam over the fryer and the tea pots, confetti and sparkles for the
// results screen, a small coin for cash pickups. Small and soft-edged; the emitters tint and
// size them.
#include <cmath>

#include "Art.h"

namespace art {
namespace {

// A little cloud: three soft blobs, so a stream of puffs reads as billowing steam.
void puff(cairo_t* cr) {
    const double blobs[][3] = {{64, 74, 46}, {42, 58, 30}, {84, 52, 32}};
    for (const auto& b : blobs) {
        cairo_pattern_t* g = cairo_pattern_create_radial(b[0], b[1], 2, b[0], b[1], b[2]);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.85);
        cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 1, 1, 0.5);
        cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
        cairo_set_source(cr, g);
        ellipse(cr, b[0], b[1], b[2], b[2]);
        cairo_fill(cr);
        cairo_pattern_destroy(g);
    }
}

void sparkle(cairo_t* cr) {
    star(cr, 32, 32, 30, 7, 4);
    fillOnly(cr, hex(0xfff6c2));
    ellipse(cr, 32, 32, 7, 7);
    fillOnly(cr, pal::white);
}

// Three chunky pieces a particle, so that a burst reads as confetti on a phone, not as specks.
void confetti(cairo_t* cr) {
    const Rgb colors[] = {pal::red, pal::blue, pal::gold};
    const double at[][2] = {{30, 28}, {78, 40}, {44, 74}};
    unsigned seed = 3;
    for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_translate(cr, at[i][0], at[i][1]);
        cairo_rotate(cr, rnd(seed) * M_PI);
        roundRect(cr, -18, -8, 36, 16, 4);
        fillOutlined(cr, colors[i], 2);
        cairo_restore(cr);
    }
}

}  // namespace

void addEffects(Registry& reg) {
    reg.add("Particles/Steam", 128, 128, puff);
    reg.add("Particles/Sparkle", 64, 64, sparkle);
    reg.add("Particles/Confetti", 112, 104, confetti);
    reg.add("Particles/Coin", 48, 48, [](cairo_t* cr) { coin(cr, 24, 24, 20); });
}

}  // namespace art
