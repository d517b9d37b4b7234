/*
 * Keeps a tree of objects whose world position, rotation and scale are computed on demand by
 * walking up the parents, so moving a parent needs no update of its children. The in-hierarchy
 * active flag is instead cached, and pushed down the tree when an object's own flag or its parent
 * changes. Attaching a component records its drawable kinds and hooks before the world is told of
 * it.
 */
#include "engine/SceneObject.h"

#include <algorithm>
#include <cassert>

#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {

SceneObject::SceneObject(World& world, ObjectRef self, std::string n)
    : name(std::move(n)), world_(&world), self_(self) {}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void SceneObject::refreshActiveInHierarchy(bool parentActive) {
    const bool now = activeSelf_ && parentActive;
    const bool changed = now != activeInHierarchy_;
    activeInHierarchy_ = now;
    // A child's state depends only on its own flag and this one, so an unchanged value means the
    // subtree below needs no visit.
    if (!changed) return;
    // Parents are created before their children, as they appear in the scene.
    if (now) world_->objectActivated(*this);
    for (auto* ch : children_) ch->refreshActiveInHierarchy(activeInHierarchy_);
}

SceneObject::WorldTransform SceneObject::worldTransform() const {
    if (!parent_) return {localPosition_, localRotation_, localScale_};
    const WorldTransform p = parent_->worldTransform();
    return {p.position + rotated({localPosition_.x * p.scale.x, localPosition_.y * p.scale.y}, p.rotation),
            p.rotation + localRotation_, {p.scale.x * localScale_.x, p.scale.y * localScale_.y}};
}

Vec2 SceneObject::position() const { return parent_ ? worldTransform().position : localPosition_; }

void SceneObject::setPosition(Vec2 p) {
    if (!parent_) {
        localPosition_ = p;
        return;
    }
    // Inverse of the parent's transform: undo its translation, rotation, then scale.
    const WorldTransform t = parent_->worldTransform();
    Vec2 d = rotated(p - t.position, -t.rotation);
    const Vec2 s = t.scale;
    // With an unrotated parent at (10, 0) scaled by 2, a target of (14, 0) gives a local x of 2. A
    // zero scale cannot be undone, so that axis falls back to 0.
    localPosition_ = {s.x != 0 ? d.x / s.x : 0, s.y != 0 ? d.y / s.y : 0};
}

float SceneObject::rotation() const {
    return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void SceneObject::setRotation(float degrees) {
    localRotation_ = parent_ ? degrees - parent_->rotation() : degrees;
}

Vec2 SceneObject::lossyScale() const {
    if (!parent_) return localScale_;
    const Vec2 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y};
}

Vec2 SceneObject::toWorld(Vec2 local) const { return worldTransform().apply(local); }

void SceneObject::setParent(SceneObject* parent) {
    if (parent == parent_ || parent == this) return;
    // World values must be read while the old parent is still linked; they become local ones after
    // the switch. The local scale is left as it is, so the world scale may change.
    const Vec2 worldPos = position();
    const float worldRot = rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    setPosition(worldPos);
    setRotation(worldRot);
    refreshActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

SceneObject* SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Component* SceneObject::componentByType(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

namespace {
template <class T>
void noteFirst(T*& slot, Component* c) {
    // A filled slot is kept, so the first matching component wins.
    if (!slot) slot = dynamic_cast<T*>(c);
}
}  // namespace

void SceneObject::attach(std::unique_ptr<Component> c, int defaultOrder) {
    c->object_ = this;
    noteFirst(drawables_.sprite, c.get());
    noteFirst(drawables_.image, c.get());
    noteFirst(drawables_.text, c.get());
    noteFirst(drawables_.button, c.get());
    noteFirst(drawables_.particles, c.get());
    hooks_ |= c->frameHooks();
    // Taken before the move, which leaves c empty.
    Component& ref = *c;
    components_.push_back(std::move(c));
    world_->componentAttached(ref, defaultOrder);
}

}  // namespace engine
