// Pointer routing: the host queues presses, moves and releases; step 3 of the frame hands them
// out. UI (buttons, and images that swallow presses) gets the pointer first, otherwise the
// topmost live collider under it. The pressed object keeps the pointer until the release:
// it gets a drag call every later frame while held, and the release wherever the pointer is.
#include <algorithm>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace engine {
namespace {
bool insideRect(const SceneObject& o, Vec2 size, Vec2 p) {
    const Vec2 s = o.lossyScale();
    const Vec2 local = rotated(p - o.position(), -o.rotation());
    return std::abs(local.x) <= std::abs(size.x * s.x) * 0.5f &&
           std::abs(local.y) <= std::abs(size.y * s.y) * 0.5f;
}
}  // namespace

void World::pointerDown(Vec2 p) { pointerEvents_.push_back({PointerEvent::Down, p}); }
void World::pointerMove(Vec2 p) { pointerEvents_.push_back({PointerEvent::Move, p}); }
void World::pointerUp() { pointerEvents_.push_back({PointerEvent::Up, pointer_.position}); }

void World::registerButton(Button* b) { buttons_.push_back(b); }
void World::unregisterButton(Button* b) { std::erase(buttons_, b); }

bool World::isAbove(const SceneObject& a, const SceneObject* b) {
    if (!b) return true;
    if (a.order != b->order) return a.order > b->order;
    return a.sequence_ > b->sequence_;  // later objects draw over earlier ones
}

void World::routePointer() {
    bool pressedNow = false;
    for (const PointerEvent& e : frameEvents_) {
        switch (e.kind) {
            case PointerEvent::Down:
                if (pointer_.held) release();  // a lost release: end the old press first
                pointer_.position = e.position;
                pointer_.held = true;
                pressedNow = true;
                pressAt(e.position);
                break;
            case PointerEvent::Move:
                pointer_.position = e.position;
                break;
            case PointerEvent::Up:
                if (pointer_.held) release();
                pressedNow = false;
                break;
        }
    }
    if (pointer_.held && !pressedNow) {
        if (SceneObject* o = pointer_.capture.get())
            dispatch(*o, [](Component& c) { c.onPointerDrag(); });
    }
}

SceneObject* World::uiAt(Vec2 p, Button** button) const {
    SceneObject* top = nullptr;
    *button = nullptr;
    for (Button* b : buttons_) {
        SceneObject& o = b->object();
        if (!b->enabled || !o.activeInHierarchy() || !b->contains(p) || !isAbove(o, top)) continue;
        top = &o;
        *button = b;
    }
    // Images marked as press targets (panels, screens) swallow the press.
    for (const auto& slot : slots_) {
        SceneObject* o = slot.object.get();
        if (!o || o->template_ || o->destroyed_ || !o->activeInHierarchy_) continue;
        const Image* img = o->drawables().image;
        if (!img || !img->raycastTarget || !img->enabled || !insideRect(*o, img->size, p)) continue;
        if (!isAbove(*o, top)) continue;
        top = o;
        *button = o->drawables().button;
    }
    return top;
}

void World::pressAt(Vec2 p) {
    Button* button = nullptr;
    if (uiAt(p, &button)) {
        if (button) {
            button->pressed_ = true;
            pointer_.pressedButton = button->object().ref();
        }
        return;
    }
    SceneObject* top = nullptr;
    for (BoxCollider* c : colliders_) {
        if (!c->isLive() || !c->contains(p) || !isAbove(c->object(), top)) continue;
        top = &c->object();
    }
    if (!top) return;
    pointer_.capture = top->ref();
    dispatch(*top, [](Component& c) { c.onPointerDown(); });
}

void World::release() {
    pointer_.held = false;
    if (SceneObject* o = pointer_.pressedButton.get()) {
        if (auto* b = o->getComponent<Button>()) {
            b->pressed_ = false;
            if (b->enabled && o->activeInHierarchy() && b->contains(pointer_.position)) {
                if (b->interactable) guarded(*b, "a click", [b] { b->runClick(); });
                else guarded(*b, "a refused click", [b] { b->runRefused(); });
            }
        }
    }
    pointer_.pressedButton = {};
    if (SceneObject* o = pointer_.capture.get()) dispatch(*o, [](Component& c) { c.onPointerUp(); });
    pointer_.capture = {};
}

bool World::click(SceneObject& object, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    Button* b = object.getComponent<Button>();
    if (!b) return fail("no button on that object");
    if (!object.activeInHierarchy()) return fail("inactive");
    if (!b->interactable || !b->enabled) return fail("not interactable");
    const bool nested = clicking_;
    clicking_ = true;
    guarded(*b, "a click", [b] { b->runClick(); });
    clicking_ = nested;
    if (!nested && !inFrame_) flushSceneLoad();
    return true;
}

int World::randomInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(rng_);
}

}  // namespace engine
