#pragma once
// The place components: seats, preparation places, falafel places and tea-pot places. The four
// classes share fields and behaviour and differ only in the names their unlock rules know.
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
    bool locked = false;
    std::string lockedS;

    void onCreate() override {
        isAva = true;
        if (placeUnlockedByProgress(T::kTypeName, this->object().name, this->world().prefs()))
            locked = false;
        // A locked place is never free, not even before its first update.
        if (locked) isAva = false;
    }
    void update() override {
        if (!locked) return;
        if (auto* r = this->object().template getComponent<engine::SpriteRenderer>()) {
            r->enabled = true;
            if (r->sprite != lockedS) r->sprite = lockedS;
        }
        isAva = false;
    }
    void describe(engine::FieldVisitor& v) override {
        v.field("isAva", isAva);
        v.field("locked", locked);
        v.field("lockedS", lockedS);
    }
};

}  // namespace core
