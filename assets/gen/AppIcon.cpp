// The application icon: a falafel sandwich and a kebab skewer on a round tile, drawn at every
// size the desktops ask for (Icon/App16 ... Icon/App512) and once as a scalable SVG.
#include <cairo-svg.h>

#include <cmath>

#include "Art.h"
#include "Food.h"

namespace art {
namespace {

constexpr int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

// Drawn on a 512 x 512 canvas; smaller sizes scale it.
void drawIcon(cairo_t* cr) {
    roundRect(cr, 16, 16, 480, 480, 110);
    fillShaded(cr, pal::terracotta, 16, 496, 14);
    roundRect(cr, 52, 52, 408, 408, 84);
    strokeOnly(cr, pal::cream, 10, 0.55);

    // The skewer, behind.
    cairo_save(cr);
    cairo_translate(cr, 262, 176);
    cairo_rotate(cr, -0.35);
    roundRect(cr, -210, -9, 420, 18, 9);
    fillOutlined(cr, pal::woodDark, 8);
    const Rgb pieces[] = {pal::falafel, pal::tomato, pal::falafel, pal::cucumber, pal::falafel};
    for (int i = 0; i < 5; ++i) {
        roundRect(cr, -150 + i * 62, -42, 54, 84, 22);
        fillShaded(cr, pieces[i], -42, 42, 8);
    }
    cairo_restore(cr);

    // The pita with falafel, in front.
    ellipse(cr, 256, 352, 180, 100);
    fillShaded(cr, pal::bread, 252, 452, 12);
    ellipse(cr, 256, 336, 140, 62);
    fillShaded(cr, pal::hummus, 274, 398, 8);
    falafelBall(cr, 200, 330, 38);
    falafelBall(cr, 268, 316, 42);
    falafelBall(cr, 328, 338, 34);
    ellipse(cr, 236, 290, 18, 8);
    fillOnly(cr, pal::parsley);
    ellipse(cr, 300, 356, 16, 7);
    fillOnly(cr, pal::parsley);
}

}  // namespace

void addAppIcon(Registry& reg) {
    for (int size : kSizes)
        reg.add("Icon/App" + std::to_string(size), size, size, [size](cairo_t* cr) {
            cairo_scale(cr, size / 512.0, size / 512.0);
            drawIcon(cr);
        });
}

bool writeAppIconSvg(const std::string& file) {
    cairo_surface_t* s = cairo_svg_surface_create(file.c_str(), 512, 512);
    cairo_t* cr = cairo_create(s);
    drawIcon(cr);
    const bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_finish(s);
    const bool written = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok && written;
}

}  // namespace art
