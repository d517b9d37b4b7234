// Words on pictures. Pango shapes Arabic (joined letters, right to left) by itself; the font
// list gives Latin to Noto Sans and Arabic to Noto Kufi Arabic, DejaVu Sans as a last resort.
#include <pango/pangocairo.h>

#include "Art.h"

namespace art {
namespace {

PangoLayout* makeLayout(cairo_t* cr, const char* utf8, double px, double maxWidth, bool bold) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* fd =
        pango_font_description_from_string("Noto Sans,Noto Kufi Arabic,DejaVu Sans");
    pango_font_description_set_weight(fd, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(fd, px * PANGO_SCALE);
    pango_layout_set_font_description(layout, fd);
    pango_font_description_free(fd);
    pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER);
    if (maxWidth > 0) {
        pango_layout_set_width(layout, static_cast<int>(maxWidth * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
    }
    pango_layout_set_text(layout, utf8, -1);
    return layout;
}

}  // namespace

double text(cairo_t* cr, const char* utf8, double cx, double cy, const TextStyle& st,
            double fitW, double fitH) {
    double px = st.px;
    PangoLayout* layout = nullptr;
    PangoRectangle ink{}, logical{};
    for (;;) {
        layout = makeLayout(cr, utf8, px, st.maxWidth, st.bold);
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Fit on the ink: Arabic fonts have tall line boxes that would shrink words for nothing.
        const bool fits = (fitW <= 0 || ink.width <= fitW) && (fitH <= 0 || ink.height <= fitH);
        if (fits || px < 8) break;
        g_object_unref(layout);
        px *= 0.92;
    }
    cairo_save(cr);
    // Centre on the ink of the glyphs so Arabic and Latin words sit at the same height.
    const double x = cx - logical.x - logical.width / 2.0;
    const double y = cy - ink.y - ink.height / 2.0;
    cairo_move_to(cr, x, y);
    pango_cairo_layout_path(cr, layout);
    if (st.strokeWidth > 0) {
        const double sw = st.strokeWidth * px / st.px;
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_width(cr, sw * 2);
        setRgb(cr, st.stroke);
        cairo_stroke_preserve(cr);
    }
    setRgb(cr, st.fill);
    cairo_fill(cr);
    cairo_restore(cr);
    g_object_unref(layout);
    return logical.height;
}

}  // namespace art
