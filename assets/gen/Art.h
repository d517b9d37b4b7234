#pragma once
// Shared vocabulary of the art generator: colours, the palette, the sprite registry and the
// shape helpers every drawing function uses, so all pictures share one flat, warm style:
// soft dark-brown outlines, a gentle top-to-bottom shade and a small highlight.
#include <cairo.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};
constexpr Rgb hex(unsigned v) {
    return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
}
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t = 0.25);
Rgb darker(Rgb c, double t = 0.25);
// The outline colour of a fill: the fill pulled towards the shared outline brown.
Rgb outlineOf(Rgb fill);

namespace pal {
constexpr Rgb outline = hex(0x4a2c1a);
constexpr Rgb cream = hex(0xfff4dc);
constexpr Rgb white = hex(0xfffdf8);
constexpr Rgb ink = hex(0x3b2416);
constexpr Rgb bread = hex(0xeab776);
constexpr Rgb crust = hex(0xc98a45);
constexpr Rgb hummus = hex(0xead2a0);
constexpr Rgb tahini = hex(0xf1e2c0);
constexpr Rgb fool = hex(0x8c5a2e);
constexpr Rgb falafel = hex(0x8f5a22);
constexpr Rgb parsley = hex(0x4f9a34);
constexpr Rgb tomato = hex(0xe2472c);
constexpr Rgb cucumber = hex(0x86c24e);
constexpr Rgb chili = hex(0xc8261a);
constexpr Rgb lemon = hex(0xf4d54a);
constexpr Rgb mint = hex(0x3bab58);
constexpr Rgb chickpea = hex(0xe7c27c);
constexpr Rgb oil = hex(0xe0b33a);
constexpr Rgb tea = hex(0xb5521d);
constexpr Rgb wood = hex(0xb8794a);
constexpr Rgb woodDark = hex(0x8a5530);
constexpr Rgb terracotta = hex(0xd9744a);
constexpr Rgb tile = hex(0x3a8fb7);
constexpr Rgb teal = hex(0x2aa198);
constexpr Rgb gold = hex(0xf6bd22);
constexpr Rgb goldDark = hex(0xc98a0c);
constexpr Rgb diamond = hex(0x58d3f5);
constexpr Rgb red = hex(0xe5533a);
constexpr Rgb green = hex(0x5cb65a);
constexpr Rgb orange = hex(0xf59b25);
constexpr Rgb blue = hex(0x3d8fd6);
constexpr Rgb purple = hex(0x8a5cc2);
constexpr Rgb panel = hex(0xfbe8c6);
constexpr Rgb panelEdge = hex(0x9a5f33);
constexpr Rgb metal = hex(0xbfc4cc);
constexpr Rgb steel = hex(0x7d8591);
constexpr Rgb copper = hex(0xd0783c);
constexpr Rgb sky = hex(0xa6dcf2);
constexpr Rgb grass = hex(0x8cc567);
constexpr Rgb sand = hex(0xf1d7a0);
constexpr Rgb grey = hex(0x9a9490);
}  // namespace pal

// Outline width of 100-pixel-per-unit pictures; UI pictures use the same value.
constexpr double kOutline = 5.0;

enum class Lang { Ar, En };
struct Words {
    const char* ar;
    const char* en;
};
inline const char* pick(const Words& w, Lang l) { return l == Lang::En ? w.en : w.ar; }
// The two restaurants' names: their map signs and their windows' titles.
inline constexpr Words kHummusRestName{"حمص وفلافل", "Hummus & Falafel"};
inline constexpr Words kGrillRestName{"مطعم المشاوي", "Grill House"};

// One picture to produce: its sprite resource path, pixel size and drawing function.
struct SpriteJob {
    std::string path;
    int w = 0, h = 0;
    std::function<void(cairo_t*)> draw;
    // Applied to the finished pixels (the grey look of locked objects).
    bool locked = false;
    // Applied to the finished pixels: a flat, faint shape (a station that opens later).
    bool silhouette = false;
};

class Registry {
public:
    void add(std::string path, int w, int h, std::function<void(cairo_t*)> draw);
    // A greyed copy of a picture with a padlock on it.
    void addLocked(std::string path, int w, int h, std::function<void(cairo_t*)> draw);
    // A quiet, faint silhouette of a picture, without a padlock.
    void addSilhouette(std::string path, int w, int h, std::function<void(cairo_t*)> draw);
    // The Arabic picture at `path` and the English one at its "En" variant.
    void addLocalized(const std::string& path, int w, int h,
                      const std::function<void(cairo_t*, Lang)>& draw);
    const std::vector<SpriteJob>& jobs() const { return jobs_; }

private:
    std::vector<SpriteJob> jobs_;
};

std::string englishVariant(const std::string& path);

// Each file of pictures registers its sprites here.
void addCustomers(Registry&);
void addFood(Registry&);
void addKitchen(Registry&);
void addScenery(Registry&);
void addHud(Registry&);
void addPanels(Registry&);
void addButtons(Registry&);
void addUpgrades(Registry&);
void addTutorials(Registry&);
void addEffects(Registry&);
void addMonetization(Registry&);
void addGrillFood(Registry&);
void addGrill(Registry&);
void addFeedback(Registry&);
void addAppIcon(Registry&);
void addSettings(Registry&);
void addDecor(Registry&);
// The scalable application icon (Icon/App*.png are its bitmaps); false if it can't be written.
bool writeAppIconSvg(const std::string& file);

// --- shape helpers (paths; fill them with the painters below) ---
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double rOuter, double rInner, int points = 5);
// A shape narrowing from `halfTop` at y0 to `halfBottom` at y1 around x = cx (bins, glasses).
void taper(cairo_t* cr, double cx, double y0, double y1, double halfTop, double halfBottom);

// --- painters (consume the current path) ---
void setRgb(cairo_t* cr, Rgb c, double alpha = 1.0);
// Flat fill with a soft outline.
void fillOutlined(cairo_t* cr, Rgb fill, double width = kOutline);
// Fill shaded lighter at y0 and darker at y1, then a soft outline.
void fillShaded(cairo_t* cr, Rgb fill, double y0, double y1, double width = kOutline);
void fillOnly(cairo_t* cr, Rgb fill, double alpha = 1.0);
void strokeOnly(cairo_t* cr, Rgb c, double width, double alpha = 1.0);
// Gradient fills through colour stops (offset 0 to 1). `preserve` keeps the path for an outline.
struct Stop {
    double at;
    Rgb c;
};
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops,
                bool preserve = false);
void fillRadial(cairo_t* cr, double x0, double y0, double r0, double x1, double y1, double r1,
                std::initializer_list<Stop> stops, bool preserve = false);

// --- small reusable objects ---
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry);
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.45);
void padlock(cairo_t* cr, double cx, double cy, double size);
void coin(cairo_t* cr, double cx, double cy, double r);
void gem(cairo_t* cr, double cx, double cy, double r);
void starShape(cairo_t* cr, double cx, double cy, double r, bool filled);
// A rounded panel card with a border, as every window of the game uses.
void card(cairo_t* cr, double x, double y, double w, double h, Rgb fill = pal::panel,
          Rgb edge = pal::panelEdge);
// A ribbon banner with a title on it.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Rgb c, const char* text,
            double fontPx);
// A pill-shaped button face.
void buttonFace(cairo_t* cr, double x, double y, double w, double h, Rgb c);

// --- text (pango; shapes Arabic and lays out right to left by itself) ---
struct TextStyle {
    double px = 40;                 // font height in pixels
    Rgb fill = pal::white;
    Rgb stroke = pal::outline;
    double strokeWidth = 6;         // 0: no outline
    double maxWidth = 0;            // wrap at this width (0: one line, shrunk to fit none)
    bool bold = true;
};
// Draws `text` centred on (cx, cy); shrinks the font until the text fits `fitW` x `fitH`
// when they are given. Returns the drawn height.
double text(cairo_t* cr, const char* utf8, double cx, double cy, const TextStyle& st,
            double fitW = 0, double fitH = 0);

// Replaces every finished (premultiplied ARGB) pixel of a surface by f(pixel, x, y).
void mapPixels(cairo_surface_t* s, const std::function<uint32_t(uint32_t pixel, int x, int y)>& f);
// Greys out the finished pixels of a surface (locked objects).
void greyOut(cairo_surface_t* s);
// Turns the finished pixels into one faint dark colour, keeping the shape (closed stations).
void silhouette(cairo_surface_t* s);

// Deterministic noise for speckles and textures.
double rnd(unsigned& seed);

}  // namespace art
