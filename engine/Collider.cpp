/*
 * Turns box colliders into world-space quads and tests those quads against points and each other.
 * ColliderShape::build does the transforming once and keeps corners, bounds and an alignment flag,
 * which the overlap test uses to settle cheap cases first. A collider joins its World's list in
 * onCreate and leaves it on destruction.
 */
#include "engine/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

BoxCollider::~BoxCollider() {
    // A collider whose onCreate never ran was never registered.
    if (registered_) world().unregisterCollider(this);
}

void BoxCollider::onCreate() {
    id_ = static_cast<uint32_t>(world().nextSequence());
    world().registerCollider(this);
    registered_ = true;
}

void BoxCollider::corners(Vec2 out[4]) const {
    ColliderShape s;
    // build stores a non-const pointer to the collider, hence the cast; nothing is modified here.
    s.build(const_cast<BoxCollider&>(*this));
    std::copy(s.corners, s.corners + 4, out);
}

bool BoxCollider::contains(Vec2 p) const {
    Vec2 c[4];
    corners(c);
    // Inside a convex quad wound either way: p is on the same side of all four edges.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        const Vec2 a = c[i], b = c[(i + 1) % 4];
        const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        // A point exactly on an edge gives a cross product of 0, sets neither flag and so counts
        // as inside.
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

void ColliderShape::build(BoxCollider& c) { build(c, c.object().worldTransform()); }

void ColliderShape::build(BoxCollider& c, const SceneObject::WorldTransform& t) {
    collider = &c;
    const float hx = c.size.x * 0.5f, hy = c.size.y * 0.5f;
    const Vec2 o = c.offset;
    // With size (2, 1) and no offset, the local corners run from (-1, -0.5) to (1, 0.5).
    corners[0] = t.apply({o.x - hx, o.y - hy});
    corners[1] = t.apply({o.x + hx, o.y - hy});
    corners[2] = t.apply({o.x + hx, o.y + hy});
    corners[3] = t.apply({o.x - hx, o.y + hy});
    aligned = t.rotation == 0.0f;
    minX = maxX = corners[0].x;
    minY = maxY = corners[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, corners[i].x), maxX = std::max(maxX, corners[i].x);
        minY = std::min(minY, corners[i].y), maxY = std::max(maxY, corners[i].y);
    }
}

bool overlaps(const ColliderShape& a, const ColliderShape& b) {
    // The comparisons are strict, so boxes that merely touch still overlap.
    if (a.maxX < b.minX || b.maxX < a.minX || a.maxY < b.minY || b.maxY < a.minY) return false;
    // Two boxes along the axes are their bounds: the edge normals below would say the same.
    if (a.aligned && b.aligned) return true;
    // Separating axes: the edge normals of both boxes.
    for (const Vec2* c : {a.corners, b.corners})
        for (int i = 0; i < 2; ++i) {
            // Opposite sides are parallel, so two edges per box give every axis needed. The axis
            // stays unnormalised because both projections scale alike.
            const Vec2 e = c[i + 1] - c[i];
            const Vec2 axis{-e.y, e.x};
            float alo, ahi, blo, bhi;
            project(a.corners, axis, alo, ahi);
            project(b.corners, axis, blo, bhi);
            if (ahi < blo || bhi < alo) return false;
        }
    return true;
}

bool overlaps(const BoxCollider& a, const BoxCollider& b) {
    ColliderShape sa, sb;
    sa.build(const_cast<BoxCollider&>(a));
    sb.build(const_cast<BoxCollider&>(b));
    return overlaps(sa, sb);
}

}  // namespace engine
