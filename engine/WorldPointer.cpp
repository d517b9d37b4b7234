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
void buttonCorners(const Button& b, Vec2 out[4]) {
    const SceneObject& o = b.object();
    const Vec2 s = o.lossyScale();
    const Vec2 half{std::abs(b.size.x * s.x) * 0.5f, std::abs(b.size.y * s.y) * 0.5f};
    const Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) out[i] = o.position() + rotated(local[i], o.rotation());
}

// How far p lies from the middle of a rectangle (its corners in order), when the rectangle,
// grown to at least `reach` across each way, holds p; negative when it does not.
float distanceInReach(const Vec2 c[4], Vec2 p, float reach) {
    const Vec2 middle = (c[0] + c[1] + c[2] + c[3]) * 0.25f;
    const Vec2 along[2] = {c[1] - c[0], c[3] - c[0]};
    const Vec2 d = p - middle;
    for (const Vec2 axis : along) {
        const float size = length(axis);
        if (size <= 0) return -1;
        const float at = (d.x * axis.x + d.y * axis.y) / size;
        if (std::abs(at) > std::max(size, reach) * 0.5f) return -1;
    }
    return length(d);
}
}  // namespace

void World::pointerDown(Vec2 p) { pointerEvents_.push_back({PointerEvent::Down, p}); }
void World::fingerDown(Vec2 p, float reach) { pointerEvents_.push_back({PointerEvent::Down, p, reach}); }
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
                pointer_.reach = e.reach;
                pressedNow = true;
                pressAt(e.position, e.reach);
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
        // An image above the best button takes the press over, bringing its own object's button;
        // when that is null, pressAt() swallows the press without a click.
        top = o;
        *button = o->drawables().button;
    }
    return top;
}

Button* World::buttonInReach(Vec2 p, float reach, const SceneObject* over) const {
    Button* best = nullptr;
    float nearest = 0;
    for (Button* b : buttons_) {
        const SceneObject& o = b->object();
        if (!b->enabled || !b->interactable || !o.activeInHierarchy() || (over && !isAbove(o, over))) continue;
        Vec2 c[4];
        buttonCorners(*b, c);
        const float d = distanceInReach(c, p, reach);
        if (d >= 0 && (!best || d < nearest)) {
            best = b;
            nearest = d;
        }
    }
    return best;
}

SceneObject* World::colliderInReach(Vec2 p, float reach) const {
    SceneObject* best = nullptr;
    float nearest = 0;
    for (BoxCollider* collider : colliders_) {
        if (!collider->isLive()) continue;
        Vec2 c[4];
        collider->corners(c);
        const float d = distanceInReach(c, p, reach);
        if (d >= 0 && (!best || d < nearest)) {
            best = &collider->object();
            nearest = d;
        }
    }
    return best;
}

void World::pressAt(Vec2 p, float reach) {
    Button* button = nullptr;
    SceneObject* ui = uiAt(p, &button);
    // A finger that missed every button but landed on a panel: the button it nearly hit on it.
    if (!button && ui && reach > 0) button = buttonInReach(p, reach, ui);
    auto pressButton = [this](Button* b) {
        b->pressed_ = true;
        pointer_.pressedButton = b->object().ref();
    };
    if (button) return pressButton(button);
    if (ui) return;
    SceneObject* top = nullptr;
    for (BoxCollider* c : colliders_) {
        if (!c->isLive() || !c->contains(p) || !isAbove(c->object(), top)) continue;
        top = &c->object();
    }
    // A finger that missed everything: the button, else the place, it nearly hit.
    if (!top && reach > 0) {
        if (Button* near = buttonInReach(p, reach, nullptr)) return pressButton(near);
        top = colliderInReach(p, reach);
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
            Vec2 c[4];
            buttonCorners(*b, c);
            const bool on = b->contains(pointer_.position) ||
                            (pointer_.reach > 0 && distanceInReach(c, pointer_.position, pointer_.reach) >= 0);
            if (b->enabled && o->activeInHierarchy() && on) {
                if (b->interactable) guarded(*b, "a click", [b] { b->runClick(); });
                else guarded(*b, "a refused click", [b] { b->runRefused(); });
            }
        }
    }
    pointer_.pressedButton = {};
    if (SceneObject* o = pointer_.capture.get()) dispatch(*o, [](Component& c) { c.onPointerUp(); });
    pointer_.capture = {};
}

// Clicks without the pointer: position and overlapping UI are not checked, and pressed_ stays as
// it was. `why` may be null.
bool World::click(SceneObject& object, std::string* why) {
    auto fail = [why](const char* reason) {
        if (why) *why = reason;
        return false;
    };
    Button* b = object.getComponent<Button>();
    if (!b) return fail("no button on that object");
    if (!object.activeInHierarchy()) return fail("inactive");
    if (!b->interactable || !b->enabled) return fail("not interactable");
    // A click handler may call click() again. Restoring the saved value keeps clicking_ set until
    // the outermost call ends, and only that call, outside a frame, flushes the scene load.
    const bool nested = clicking_;
    clicking_ = true;
    guarded(*b, "a click", [b] { b->runClick(); });
    clicking_ = nested;
    if (!nested && !inFrame_) flushSceneLoad();
    return true;
}

int World::randomInt(int minInclusive, int maxExclusive) {
    // An empty range returns its lower bound and draws nothing from rng_. The distribution
    // includes both ends, hence the - 1: (0, 3) yields 0, 1 or 2.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(rng_);
}

}  // namespace engine
