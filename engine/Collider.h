#pragma once
// A box collider: a rectangle of `size` centred at `offset` in its object's local space, so it
// turns and scales with the object. Contacts begin once when two enabled colliders of active
// objects start to overlap, stay every physics step while they do, and end once when they part,
// when either is disabled or deactivated, or when either object is destroyed.
#include "engine/Component.h"
#include "engine/SceneObject.h"

namespace engine {

class BoxCollider : public Behaviour<BoxCollider> {
public:
    static constexpr std::string_view kTypeName = "BoxCollider";
    BoxCollider() = default;
    explicit BoxCollider(Vec2 s, Vec2 o = {}) : size(s), offset(o) {}
    BoxCollider(const BoxCollider& o) : Behaviour(o), size(o.size), offset(o.offset) {}
    ~BoxCollider() override;

    Vec2 size{1.0f, 1.0f};
    Vec2 offset{};

    void onCreate() override;
    void describe(FieldVisitor& v) override {
        v.field("size", size);
        v.field("offset", offset);
        v.field("enabled", enabled);
    }

    uint32_t id() const { return id_; }
    // World-space corners, counter-clockwise.
    void corners(Vec2 out[4]) const;
    bool contains(Vec2 worldPoint) const;
    // Live: enabled and on an active object.
    bool isLive() const {
        const SceneObject& o = object();
        return enabled && registered_ && o.activeInHierarchy() && !o.isTemplate();
    }

private:
    uint32_t id_ = 0;
    bool registered_ = false;
};

// A collider's world-space box. `aligned`: its sides run along the axes (no rotation), so its
// bounds are the box.
struct ColliderShape {
    BoxCollider* collider = nullptr;
    Vec2 corners[4];
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool aligned = false;
    void build(BoxCollider& c);
    void build(BoxCollider& c, const SceneObject::WorldTransform& t);
};
bool overlaps(const ColliderShape& a, const ColliderShape& b);
bool overlaps(const BoxCollider& a, const BoxCollider& b);

}  // namespace engine
