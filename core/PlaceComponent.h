#pragma once
// The shape shared by the place components (`placeAvailability` to `placeAvailability4`): a
// seat, a preparation place, a falafel place or a tea-pot place. Free on creation; a locked
// place shows its locked picture and is never free. Other components take and free a place by
// writing `isAva` directly.
//
// A place may open with the player's progress: the scene builder names a saved int key and the
// value from which the place is unlocked, checked once on creation. Seats have no rule.
#include <string>

#include "core/ProgressKeys.h"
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
    // Scene configuration: unlocked on creation once the saved int `unlockKey` is at least
    // `unlockFrom`; no rule while the key is empty.
    std::string unlockKey;
    int unlockFrom = 0;

    void onCreate() override {
        if (!unlockKey.empty() && keys::read(this->world().prefs(), keys::IntKey{unlockKey}) >= unlockFrom)
            locked = false;
        isAva = true;
        rend_ = this->object().template getComponent<engine::SpriteRenderer>();
    }
    void update() override {
        if (!locked) return;
        if (engine::SpriteRenderer* rend = rend_.get(); rend && !lockedS.empty()) {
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

private:
    engine::Ref<engine::SpriteRenderer> rend_;  // the place's picture, if it has one
};

}  // namespace core
