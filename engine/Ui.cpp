/*
 * Lays out label text on demand and gives buttons their handlers, registration and hit test.
 * setText() only marks the layout stale; lines() changes at the next forceLayout().
 */
#include "engine/Ui.h"

#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

void Text::setText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    dirty_ = true;
}

void Text::forceLayout() {
    lines_ = world().text().layout(font, size, text_, width);
    dirty_ = false;
}

// registered_ and pressed_ keep their defaults: the copy registers itself in its own onCreate().
Button::Button(const Button& o)
    : Behaviour(o), size(o.size), interactable(o.interactable), pressedTint(o.pressedTint),
      disabledTint(o.disabledTint), handlers_(o.handlers_), refused_(o.refused_) {}

Button::~Button() {
    if (registered_) world().unregisterButton(this);
}

void Button::onCreate() {
    world().registerButton(this);
    registered_ = true;
}

void Button::runClick() {
    // Index loop: a handler may add handlers (they run from the next click).
    const size_t n = handlers_.size();
    for (size_t i = 0; i < n && i < handlers_.size(); ++i) handlers_[i]();
}

void Button::runRefused() {
    const size_t n = refused_.size();
    for (size_t i = 0; i < n && i < refused_.size(); ++i) refused_[i]();
}

// Undoes the object's position and rotation, then compares half extents, edges included: size 2 at
// scale 1.5 accepts local x from -1.5 to 1.5.
bool Button::contains(Vec2 p) const {
    const SceneObject& o = object();
    const Vec2 s = o.lossyScale();
    const Vec2 local = rotated(p - o.position(), -o.rotation());
    return std::abs(local.x) <= std::abs(size.x * s.x) * 0.5f &&
           std::abs(local.y) <= std::abs(size.y * s.y) * 0.5f;
}

}  // namespace engine
