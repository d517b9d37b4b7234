#pragma once
// The shape shared by the grill places `MangalAva1` to `MangalAva4`: place N serves the meat
// place "MN" and (N < 4) the vegetable place "VN"; the object's name tells which. Free on
// creation; a dispenser takes it and the item frees it by writing `isAva`.
//
// Places 2 to 4 open on creation with the grill upgrades: "MN" once "MangalMLevel" is above
// N - 2, "VN" once "MangalVLevel" is, and their smoke (`Steam1` for meat, `Steam2` for
// vegetables) starts. Place 1 has no rule; while open it keeps its smoke going. An open place
// shows its lit picture `FireOn`; a locked one is never free.
#include <string>

#include "core/ProgressKeys.h"
#include "engine/Component.h"
#include "engine/Particles.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace grill {

template <class Self, int N>
class MangalPlace : public engine::Behaviour<Self> {
    static_assert(N >= 1 && N <= 4);

public:
    static constexpr bool kHasVegPlace = N < 4;

    bool isAva = true;
    bool locked = false;          // scene configuration
    std::string FireOn;           // sprite resource path of the lit grill
    engine::ObjectRef Steam1;     // the meat place's smoke
    engine::ObjectRef Steam2;     // the vegetable place's smoke (place 4 has none)

    static std::string meatName() { return "M" + std::to_string(N); }
    static std::string vegName() { return "V" + std::to_string(N); }

    void onCreate() override {
        isAva = true;
        const std::string& name = this->object().name;
        FK_WIRED(this->object().template getComponent<engine::SpriteRenderer>(), "its picture");
        if (name == meatName()) FK_WIRED(Steam1, "its smoke as Steam1");
        else if (kHasVegPlace && name == vegName()) FK_WIRED(Steam2, "its smoke as Steam2");
        else FK_WIRED(false, kHasVegPlace ? "to be named M or V and its number" : "to be named M and its number");
        if constexpr (N == 1) return;
        const engine::PrefStore& store = this->world().prefs();
        if (name == meatName() && keys::read(store, keys::MangalMLevel) > N - 2) {
            locked = false;
            smoke(Steam1);
        } else if (kHasVegPlace && name == vegName() && keys::read(store, keys::MangalVLevel) > N - 2) {
            locked = false;
            smoke(Steam2);
        }
    }

    void update() override {
        if (locked) {
            isAva = false;
            return;
        }
        if (auto* r = this->object().template getComponent<engine::SpriteRenderer>();
            r && !FireOn.empty() && r->sprite != FireOn)
            r->sprite = FireOn;
        if constexpr (N == 1) {
            const std::string& name = this->object().name;
            if (name == meatName()) smoke(Steam1);
            else if (name == vegName()) smoke(Steam2);
        }
    }

    void describe(engine::FieldVisitor& v) override {
        v.field("isAva", isAva);
        v.field("locked", locked);
        v.field("FireOn", FireOn);
        v.field("Steam1", Steam1);
        if constexpr (kHasVegPlace) v.field("Steam2", Steam2);
    }

private:
    static void smoke(const engine::ObjectRef& steam) {
        engine::SceneObject* s = steam.get();
        auto* p = s ? s->template getComponent<engine::ParticleSystem>() : nullptr;
        if (p && !p->isPlaying()) p->play();
    }
};

}  // namespace grill
