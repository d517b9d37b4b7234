#pragma once
// The shape shared by the place components (`placeAvailability` to `placeAvailability4`): a
// seat, a preparation place, a falafel place or a tea-pot place. Free on creation; a locked
// place shows its locked picture and is never free. Other components take and free a place by
// writing `isAva` directly.
//
// Each class may unlock itself on creation by its scene-object name (the kitchen's rules); the
// derived class supplies them through unlockRules().
#include <string>

#include "core/PlaceUnlockRules.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/World.h"

namespace core {

template <class T>
class PlaceComponent : public engine::Behaviour<T> {
public:
    bool isAva = true;
    bool locked = false;  // scene configuration
    std::string lockedS;  // sprite resource path shown while locked

    void onCreate() override {
        static_cast<T*>(this)->unlockRules();
        isAva = true;
    }
    void update() override {
        if (!locked) return;
        if (auto* rend = this->object().template getComponent<engine::SpriteRenderer>();
            rend && !lockedS.empty()) {
            // A place whose picture is off while it is free shows it once locked.
            rend->enabled = true;
            if (rend->sprite != lockedS) rend->sprite = lockedS;
        }
        isAva = false;
    }
    void describe(engine::FieldVisitor& v) override {
        v.field("isAva", isAva);
        v.field("locked", locked);
        v.field("lockedS", lockedS);
    }

    // The kitchen's unlock rules by scene-object name (core/PlaceUnlockRules); seats have none.
    void unlockRules() {
        if (placeUnlockedByProgress(T::kTypeName, this->object().name, this->world().prefs())) locked = false;
    }
};

}  // namespace core
