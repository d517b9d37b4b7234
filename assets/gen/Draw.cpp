// Shape helpers and painters shared by every picture.
#include <cmath>

#include <functional>

#include "Art.h"

namespace art {

// Interpolates each channel in a straight line: t = 0 gives a, t = 1 gives b. Nothing clamps t, so
// a value outside 0 to 1 runs past the end colours and can leave the 0 to 1 channel range.
Rgb mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
// Here t is the share of the way to white, and in darker() to black: darker(c, 0.25) leaves 75% of
// each channel.
Rgb lighter(Rgb c, double t) { return mix(c, {1, 1, 1}, t); }
Rgb darker(Rgb c, double t) { return mix(c, {0, 0, 0}, t); }
// Ties the outline to the fill's own hue: a channel of 1.0 drops to 0.55, then keeps 55% of that
// (about 0.30) and takes the other 45% from pal::outline.
Rgb outlineOf(Rgb fill) { return mix(darker(fill, 0.45), pal::outline, 0.45); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    // Half the shorter side is the largest radius whose corners still fit; beyond it the arcs
    // would overlap. A radius of half the height, such as 36 for a 232 x 72 box, gives a pill.
    r = std::min({r, w / 2, h / 2});
    // Without a new subpath the first arc would be joined by a line to the current point. Earlier
    // subpaths stay, so a caller can add this shape to a larger path.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Adds a unit circle seen through a scaled matrix. The path outlives cairo_restore, but the scale
// does not, so a later stroke keeps an even width all round. Both radii must be non-zero, or the
// matrix cannot be inverted and the cairo context goes into an error state.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Starts with cairo_new_path and so discards any pending path, unlike roundRect, ellipse and star,
// which append to it.
void taper(cairo_t* cr, double cx, double y0, double y1, double halfTop, double halfBottom) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfTop, y0);
    cairo_line_to(cr, cx - halfBottom, y1);
    cairo_line_to(cr, cx + halfBottom, y1);
    cairo_line_to(cr, cx + halfTop, y0);
    cairo_close_path(cr);
}

void star(cairo_t* cr, double cx, double cy, double ro, double ri, int points) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        // Angles start at the top, since y grows downwards, and step half a point at a time. Five
        // points give ten corners 36 degrees apart, the even ones on the outer radius and the odd
        // ones on the inner.
        const double a = -M_PI / 2 + i * M_PI / points;
        const double r = (i % 2 == 0) ? ro : ri;
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

void setRgb(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// Uses up the current path: cairo_fill clears it, so a shape that also needs an outline has to be
// traced again or go through fillOutlined or fillShaded.
void fillOnly(cairo_t* cr, Rgb fill, double alpha) {
    setRgb(cr, fill, alpha);
    cairo_fill(cr);
}

// Clears the path as well, and leaves its round joins, round caps and line width set on the
// context for whatever is stroked next.
void strokeOnly(cairo_t* cr, Rgb c, double width, double alpha) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
    setRgb(cr, c, alpha);
    cairo_stroke(cr);
}

namespace {
// Takes over the caller's reference to g. The context holds its own once the pattern is its
// source, so the destroy at the end only gives up this one. With preserve set, the path remains
// for a following stroke.
void fillPattern(cairo_t* cr, cairo_pattern_t* g, std::initializer_list<Stop> stops, bool preserve) {
    for (const Stop& s : stops) cairo_pattern_add_color_stop_rgb(g, s.at, s.c.r, s.c.g, s.c.b);
    cairo_set_source(cr, g);
    if (preserve)
        cairo_fill_preserve(cr);
    else
        cairo_fill(cr);
    cairo_pattern_destroy(g);
}
}  // namespace

void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool preserve) {
    fillPattern(cr, cairo_pattern_create_linear(x0, y0, x1, y1), stops, preserve);
}

void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool preserve) {
    fillPattern(cr, cairo_pattern_create_radial(x0, y0, r0, x1, y1, r1), stops, preserve);
}

void fillOutlined(cairo_t* cr, Rgb fill, double width) {
    setRgb(cr, fill);
    // The path is kept for the stroke, which is centred on the edge: half of width falls outside
    // the shape and half covers the fill.
    cairo_fill_preserve(cr);
    strokeOnly(cr, outlineOf(fill), width);
}

// The gradient runs only vertically, from y0 to y1 in the current user space, so callers pass the
// shape's top and bottom. Parts beyond that range take the nearest end colour. The plain fill
// colour sits at 55% of the height.
void fillShaded(cairo_t* cr, Rgb fill, double y0, double y1, double width) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    const Rgb top = lighter(fill, 0.18), bottom = darker(fill, 0.12);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 0.55, fill.r, fill.g, fill.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    // Both branches end with an empty path, so a caller can begin its next shape with a bare
    // cairo_move_to. A width of zero means no outline.
    if (width > 0)
        strokeOnly(cr, outlineOf(fill), width);
    else
        cairo_new_path(cr);
}

// Draws in a space where the ellipse is the unit circle, so one radial gradient of radius 1 fades
// evenly to its rim in both directions. The path should be empty on entry, because the arc is
// added to whatever is pending and filled with it.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 0.2, 0.1, 0.05, 0.35);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.1, 0.05, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    ellipse(cr, cx, cy, rx, ry);
    fillOnly(cr, {1, 1, 1}, alpha);
}

void padlock(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_path(cr);
    // From pi to 2 pi is the upper half circle, as y grows downwards. It is stroked twice, wide
    // and dark, then narrower in metal, leaving a dark rim of 0.045 s on each side. The body,
    // drawn next, hides the round caps at its ends.
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.28, M_PI, 2 * M_PI);
    strokeOnly(cr, pal::outline, s * 0.2);
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.28, M_PI, 2 * M_PI);
    strokeOnly(cr, pal::metal, s * 0.11);
    roundRect(cr, cx - s * 0.42, cy - s * 0.1, s * 0.84, s * 0.62, s * 0.12);
    fillShaded(cr, pal::gold, cy - s * 0.1, cy + s * 0.52, std::max(3.0, s * 0.06));
    ellipse(cr, cx, cy + s * 0.14, s * 0.08, s * 0.09);
    fillOnly(cr, pal::outline);
    cairo_rectangle(cr, cx - s * 0.03, cy + s * 0.16, s * 0.06, s * 0.18);
    fillOnly(cr, pal::outline);
}

void coin(cairo_t* cr, double cx, double cy, double r) {
    ellipse(cr, cx, cy, r, r);
    // The floor keeps the outline visible on small coins: r = 10 would give 1.2 and gets 2, while
    // r = 18 gives 2.16.
    fillShaded(cr, pal::gold, cy - r, cy + r, std::max(2.0, r * 0.12));
    ellipse(cr, cx, cy, r * 0.68, r * 0.68);
    strokeOnly(cr, pal::goldDark, std::max(1.5, r * 0.1), 0.8);
    star(cr, cx, cy, r * 0.42, r * 0.18);
    fillOnly(cr, pal::goldDark, 0.85);
    shine(cr, cx - r * 0.35, cy - r * 0.4, r * 0.22, r * 0.14, 0.6);
}

void gem(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, cy - r * 0.3);
    cairo_line_to(cr, cx - r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 0.8);
    cairo_line_to(cr, cx + r, cy - r * 0.3);
    cairo_line_to(cr, cx, cy + r);
    cairo_close_path(cr);
    fillShaded(cr, pal::diamond, cy - r, cy + r, std::max(2.0, r * 0.1));
    cairo_move_to(cr, cx - r, cy - r * 0.3);
    cairo_line_to(cr, cx + r, cy - r * 0.3);
    // One unbroken line traces the inner facets: from the top edge to the wide line, down to the
    // tip and back up the other side.
    cairo_move_to(cr, cx - r * 0.3, cy - r * 0.8);
    cairo_line_to(cr, cx - r * 0.45, cy - r * 0.3);
    cairo_line_to(cr, cx, cy + r);
    cairo_line_to(cr, cx + r * 0.45, cy - r * 0.3);
    cairo_line_to(cr, cx + r * 0.3, cy - r * 0.8);
    strokeOnly(cr, darker(pal::diamond, 0.3), std::max(1.5, r * 0.06), 0.7);
    cairo_move_to(cr, cx - r * 0.55, cy - r * 0.3);
    cairo_line_to(cr, cx - r * 0.1, cy + r * 0.55);
    strokeOnly(cr, {1, 1, 1}, std::max(1.5, r * 0.08), 0.7);
}

// Both states share the same outer star and outline width, so a filled and an empty star cover
// exactly the same area and can stand in for each other.
void starShape(cairo_t* cr, double cx, double cy, double r, bool filled) {
    star(cr, cx, cy, r, r * 0.48);
    if (filled) {
        fillShaded(cr, pal::gold, cy - r, cy + r, std::max(3.0, r * 0.1));
        star(cr, cx - r * 0.08, cy - r * 0.1, r * 0.45, r * 0.22);
        fillOnly(cr, {1, 1, 1}, 0.35);
    } else {
        fillShaded(cr, hex(0xc9bba8), cy - r, cy + r, std::max(3.0, r * 0.1));
        star(cr, cx, cy + r * 0.04, r * 0.6, r * 0.29);
        fillOnly(cr, hex(0x8f8272), 0.5);
    }
}

void card(cairo_t* cr, double x, double y, double w, double h, Rgb fill, Rgb edge) {
    const double r = std::min(w, h) * 0.08;
    // The shadow and the card together stay inside w by h. The card stops 12 short of the bottom,
    // and the shadow, set 12 lower, shows in that strip.
    roundRect(cr, x + 6, y + 12, w - 12, h - 12, r);
    fillOnly(cr, {0.2, 0.1, 0.05}, 0.25);
    roundRect(cr, x, y, w - 6, h - 12, r);
    fillShaded(cr, edge, y, y + h, kOutline);
    // The border is 3.5% of the shorter side but at least 10: a side of 400 gives 14. The face is
    // inset by b on each side, the dashed band by 1.8 b, hence 2 b and 3.6 b off the sizes.
    const double b = std::max(10.0, std::min(w, h) * 0.035);
    roundRect(cr, x + b, y + b, w - 6 - 2 * b, h - 12 - 2 * b, r * 0.7);
    fillShaded(cr, fill, y, y + h, 3);
    // Fine inner border: a thin geometric band like the tiles of the restaurant.
    roundRect(cr, x + b * 1.8, y + b * 1.8, w - 6 - 3.6 * b, h - 12 - 3.6 * b, r * 0.6);
    cairo_set_dash(cr, (const double[]){14, 10}, 2, 0);
    strokeOnly(cr, mix(fill, edge, 0.35), 3, 0.8);
    // The dash pattern belongs to the context, so without this reset every later stroke on it
    // would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
}

void buttonFace(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    const double r = h * 0.42;
    // The dark base reaches down to h while the face ends at 0.88 h, which leaves a lip: for h =
    // 100 the face covers 0 to 88 and the lip shows down to 100.
    roundRect(cr, x, y + h * 0.08, w, h * 0.92, r);
    fillOnly(cr, darker(c, 0.35));
    roundRect(cr, x, y, w, h * 0.88, r);
    fillShaded(cr, c, y, y + h * 0.88, kOutline);
    roundRect(cr, x + h * 0.2, y + h * 0.1, w - h * 0.4, h * 0.25, h * 0.12);
    fillOnly(cr, {1, 1, 1}, 0.28);
}

void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, const char* t,
            double fontPx) {
    const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    // The tails come first so that the band covers their inner ends. The sign of side mirrors one
    // outline: for h = 100 it starts 20 inside the band's end, reaches 70 beyond it and is notched
    // back to 45, all set 25 lower than the band.
    for (int side : {-1, 1}) {
        const double xe = side < 0 ? x0 : x1;
        cairo_new_path(cr);
        cairo_move_to(cr, xe - side * h * 0.2, y0 + h * 0.25);
        cairo_line_to(cr, xe + side * h * 0.7, y0 + h * 0.25);
        cairo_line_to(cr, xe + side * h * 0.45, cy + h * 0.38);
        cairo_line_to(cr, xe + side * h * 0.7, y1 + h * 0.25);
        cairo_line_to(cr, xe - side * h * 0.2, y1 + h * 0.25);
        cairo_close_path(cr);
        fillOutlined(cr, darker(c, 0.25));
    }
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    // The top and bottom edges bend by the same amount, so the band keeps its height h along the
    // whole arch, whose middle rises 0.09 h.
    cairo_curve_to(cr, cx - w * 0.2, y0 - h * 0.12, cx + w * 0.2, y0 - h * 0.12, x1, y0);
    cairo_line_to(cr, x1, y1);
    cairo_curve_to(cr, cx + w * 0.2, y1 - h * 0.12, cx - w * 0.2, y1 - h * 0.12, x0, y1);
    cairo_close_path(cr);
    fillShaded(cr, c, y0, y1);
    TextStyle st;
    st.px = fontPx;
    st.stroke = darker(c, 0.5);
    text(cr, t, cx, cy - h * 0.04, st, w * 0.9, h * 0.9);
}

// Needs an image surface with 32-bit pixels. Visits each pixel row by row and stores what f
// returns, in cairo's own layout: alpha in the top byte, then red, green and blue already
// multiplied by it. The x and y are surface pixels, whatever the context's transform.
void mapPixels(cairo_surface_t* s, const std::function<uint32_t(uint32_t pixel, int x, int y)>& f) {
    // Finishes pending drawing before the memory is touched directly; the mark_dirty at the end
    // tells cairo that the pixels have changed.
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, since a row may be padded beyond w * 4 bytes.
        auto* row = reinterpret_cast<uint32_t*>(d + y * stride);
        for (int x = 0; x < w; ++x) row[x] = f(row[x], x, y);
    }
    cairo_surface_mark_dirty(s);
}

void greyOut(cairo_surface_t* s) {
    mapPixels(s, [](uint32_t p, int, int) {
        const uint32_t a = p >> 24;
        if (a == 0) return p;
        const double r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
        // Premultiplied: grey keeps the luminance, a little darker and cooler.
        const double l = (0.3 * r + 0.59 * g + 0.11 * b) * 0.78;
        // The 0.08 a term lifts black a little, and the cap at a keeps the pixel valid, as a
        // premultiplied channel may not exceed its alpha. Opaque white has l = 198.9 and becomes
        // 215, 219, 227.
        auto ch = [&](double tint) {
            return static_cast<uint32_t>(std::min<double>(a, l * tint + 0.08 * a));
        };
        return (a << 24) | (ch(0.98) << 16) | (ch(1.0) << 8) | ch(1.04);
    });
}

void silhouette(cairo_surface_t* s) {
    // A dark warm brown at a third of the picture's own opacity (premultiplied).
    constexpr double r = 0x4a / 255.0, g = 0x30 / 255.0, b = 0x22 / 255.0, fade = 0.34;
    mapPixels(s, [](uint32_t p, int, int) {
        // Only the alpha of the source counts; its colours are dropped. An opaque pixel gets a =
        // 86.7 and is stored as alpha 86 with channels 25, 16 and 11.
        const double a = (p >> 24) * fade;
        return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(a * r) << 16) |
               (static_cast<uint32_t>(a * g) << 8) | static_cast<uint32_t>(a * b);
    });
}

// Advances the caller's seed, so the same start value gives the same sequence every time. Unsigned
// overflow wraps by definition. The result comes from bits 8 to 23, as the lowest bits of such a
// generator repeat quickly, and lies between 0 and 1, both included.
double rnd(unsigned& seed) {
    seed = seed * 1664525u + 1013904223u;
    return ((seed >> 8) & 0xffff) / 65535.0;
}

}  // namespace art
