#pragma once
// The dining room's furniture, one look per step of its restaurant upgrade (0 to 3): the room's
// pieces (Decor/<Piece><step + 1>) and the upgrade pages' side pictures draw the same thing.
#include <cairo.h>

namespace art {

enum class Decor { Lamp, Plant, Chair, Speaker, TV, Table };

struct DecorBox {
    int w, h;        // the room's picture, in pixels (100 per world unit)
    int firstStep;   // the first step at which the room has the piece
};
DecorBox decorBox(Decor d);
// The piece a layout's picture stem names ("Decor/Chair"); false for none.
bool decorOf(const char* stem, Decor& out);

// The room's pieces at step 0 are part of its background, drawn where the restaurant's layout
// (`layoutFile`: scenes/levels/layouts/*.json) puts them: a new restaurant has them without a
// picture of their own to draw each frame. A bought step's piece is drawn over its place.
// False (and a line on standard error) when the layout cannot be read.
bool drawRoomAtStepZero(cairo_t* cr, const char* layoutFile, int viewW, int viewH);

// Draws the piece at `step` centred on (0, 0) of its box (w x h around the origin).
void drawDecor(cairo_t* cr, Decor d, int step);

}  // namespace art
