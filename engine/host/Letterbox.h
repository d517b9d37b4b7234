#pragma once
// The 16:9 play area inside a window, and the mapping between window coordinates (the units of
// SDL's events) and world units. The window's output may have more pixels than window units
// (high-density screens); bars fill the rest of the output.
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

// Window units along each edge that the view keeps clear of (a phone's notch and rounded
// corners: its safe area); the bars may lie there.
struct ViewInsets {
    float left = 0, top = 0, right = 0, bottom = 0;
};

struct Letterbox {
    int windowW = 0, windowH = 0;  // window units
    int outputW = 0, outputH = 0;  // pixels
    Renderer::Viewport view;       // the play area, in output pixels

    // The largest 16:9 view inside the window less its insets; centred in the window where the
    // insets allow, else as near the centre as they do.
    static Letterbox fit(int windowW, int windowH, int outputW, int outputH, ViewInsets keepClear = {});
    // False when the point lies on a bar (outside the game); `out` is set either way.
    bool toWorld(float wx, float wy, Vec2& out) const;
    Vec2 toWindow(Vec2 world) const;
    // A length across the window (window units) in world units; 0 before the window has a size.
    float toWorldLength(float windowUnits) const;
};

}  // namespace engine
