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

// Draws the piece at `step` centred on (0, 0) of its box (w x h around the origin).
void drawDecor(cairo_t* cr, Decor d, int step);

}  // namespace art
