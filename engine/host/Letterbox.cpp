/*
 * Fits a 16:9 view into a window's output pixels, then converts points and lengths between window
 * units and world units through it. fit() fills the sizes and the view that the other three
 * methods read, so a box must be refitted when the window, its pixel density or its insets change.
 * Both point mappings pass through output pixels and then a 0..1 fraction of the view.
 */
#include "engine/host/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(int windowW, int windowH, int outputW, int outputH, ViewInsets keepClear) {
    Letterbox b{windowW, windowH, outputW, outputH, {}};
    const float sx = windowW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1.0f;
    const float sy = windowH > 0 ? static_cast<float>(outputH) / static_cast<float>(windowH) : 1.0f;
    // Rounding up keeps a fractional inset wholly outside the view.
    const int left = static_cast<int>(std::ceil(std::max(0.0f, keepClear.left) * sx));
    const int top = static_cast<int>(std::ceil(std::max(0.0f, keepClear.top) * sy));
    const int right = static_cast<int>(std::ceil(std::max(0.0f, keepClear.right) * sx));
    const int bottom = static_cast<int>(std::ceil(std::max(0.0f, keepClear.bottom) * sy));
    const int w = std::max(1, outputW - left - right), h = std::max(1, outputH - top - bottom);
    Renderer::Viewport& v = b.view;
    if (w * 9 > h * 16) {
        v.h = h;
        v.w = h * 16 / 9;
    } else {
        v.w = w;
        v.h = w * 9 / 16;
    }
    // Centres on the whole output, then shifts only as far as the insets demand: output 2000x1000
    // with left 300 gives a 1700-wide view, whose centred x of 150 becomes 300. The view never
    // exceeds w by h, so the clamp bounds stay ordered.
    v.x = std::clamp((outputW - v.w) / 2, left, left + w - v.w);
    v.y = std::clamp((outputH - v.h) / 2, top, top + h - v.h);
    return b;
}

bool Letterbox::toWorld(float wx, float wy, Vec2& out) const {
    // Returns before `out` is written, so the caller's value stays.
    if (windowW <= 0 || windowH <= 0 || view.w <= 0 || view.h <= 0) return false;
    const float px = wx * static_cast<float>(outputW) / static_cast<float>(windowW);
    const float py = wy * static_cast<float>(outputH) / static_cast<float>(windowH);
    const float u = (px - static_cast<float>(view.x)) / static_cast<float>(view.w);
    const float v = (py - static_cast<float>(view.y)) / static_cast<float>(view.h);
    // World y grows upwards from the view's centre, window y downwards, hence the swapped
    // subtraction.
    out = {(u - 0.5f) * Renderer::kViewWidth, (0.5f - v) * Renderer::kViewHeight};
    return u >= 0 && u <= 1 && v >= 0 && v <= 1;
}

Vec2 Letterbox::toWindow(Vec2 p) const {
    const float u = p.x / Renderer::kViewWidth + 0.5f;
    const float v = 0.5f - p.y / Renderer::kViewHeight;
    const float px = static_cast<float>(view.x) + u * static_cast<float>(view.w);
    const float py = static_cast<float>(view.y) + v * static_cast<float>(view.h);
    // The floor of 1 avoids dividing by zero before the output has a size.
    return {px * static_cast<float>(windowW) / static_cast<float>(std::max(1, outputW)),
            py * static_cast<float>(windowH) / static_cast<float>(std::max(1, outputH))};
}

float Letterbox::toWorldLength(float windowUnits) const {
    if (windowH <= 0 || view.h <= 0) return 0;
    const float pixels = windowUnits * static_cast<float>(outputH) / static_cast<float>(windowH);
    return pixels * Renderer::kViewHeight / static_cast<float>(view.h);
}

}  // namespace engine
