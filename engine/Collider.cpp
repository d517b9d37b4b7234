#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

BoxCollider::~BoxCollider() {
    if (registered_) world().unregisterCollider(this);
}

void BoxCollider::onCreate() {
    id_ = static_cast<uint32_t>(world().nextSequence());
    world().registerCollider(this);
    registered_ = true;
}

bool BoxCollider::isLive() const {
    const SceneObject& o = object();
    return enabled && registered_ && o.activeInHierarchy() && !o.isTemplate();
}

void BoxCollider::corners(Vec2 out[4]) const {
    const float hx = size.x * 0.5f, hy = size.y * 0.5f;
    const SceneObject& o = object();
    out[0] = o.toWorld({offset.x - hx, offset.y - hy});
    out[1] = o.toWorld({offset.x + hx, offset.y - hy});
    out[2] = o.toWorld({offset.x + hx, offset.y + hy});
    out[3] = o.toWorld({offset.x - hx, offset.y + hy});
}

bool BoxCollider::contains(Vec2 p) const {
    Vec2 c[4];
    corners(c);
    // Inside a convex quad wound either way: p is on the same side of all four edges.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        pos |= cross > 0;
        neg |= cross < 0;
    }
    return !(pos && neg);
}

namespace {
void project(const Vec2 c[4], Vec2 axis, float& lo, float& hi) {
    lo = hi = c[0].x * axis.x + c[0].y * axis.y;
    for (int i = 1; i < 4; ++i) {
        const float d = c[i].x * axis.x + c[i].y * axis.y;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
}
}  // namespace

bool overlaps(const BoxCollider& a, const BoxCollider& b) {
    Vec2 ca[4], cb[4];
    a.corners(ca);
    b.corners(cb);
    // Cheap bounding-box rejection first; most pairs end here.
    auto bounds = [](const Vec2 c[4], float& x0, float& y0, float& x1, float& y1) {
        x0 = x1 = c[0].x;
        y0 = y1 = c[0].y;
        for (int i = 1; i < 4; ++i) {
            x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
            y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
        }
    };
    float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
    bounds(ca, ax0, ay0, ax1, ay1);
    bounds(cb, bx0, by0, bx1, by1);
    if (ax1 < bx0 || bx1 < ax0 || ay1 < by0 || by1 < ay0) return false;
    // Separating axes: the edge normals of both boxes.
    const Vec2* boxes[2] = {ca, cb};
    for (const Vec2* c : boxes)
        for (int i = 0; i < 2; ++i) {
            const Vec2 e = c[i + 1] - c[i];
            const Vec2 axis{-e.y, e.x};
            float alo, ahi, blo, bhi;
            project(ca, axis, alo, ahi);
            project(cb, axis, blo, bhi);
            if (ahi < blo || bhi < alo) return false;
        }
    return true;
}

}  // namespace engine
