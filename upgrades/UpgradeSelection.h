#pragma once
// The upgrade menus' selection, shared by both restaurants: each upgrade button's click handler
// stores its upgrade under the restaurant's selection key for the side panel and the buy button,
// and every frame the buttons are made usable as the restaurant's levels unlock them (never the
// other way). A restaurant's selector derives from it and gives its handlers in `button` order
// (`Self::selections()`), the number of buttons the rule needs (`Self::kGoverned`), its
// restaurant name (`Self::kRestaurant`, for its "LastUnlocked") and its upgrade book.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ProgressKeys.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace upgrades {

template <class Self>
class UpgradeSelection : public engine::Behaviour<Self> {
public:
    static constexpr int kNotGoverned = -1;  // a button the scene alone sets usable

    struct Selection {
        std::string_view upgrade;
        void (Self::*select)();
        int fromLevel;  // usable once the restaurant's "LastUnlocked" reaches it
    };

    engine::Ref<engine::AudioSource> button2sound;
    // The upgrade buttons in the order of selections() (scene configuration), at least the
    // kGoverned first; each element is the button's object or one whose children hold it.
    std::vector<engine::ObjectRef> button;

    // The level from which the button of `upgrade` is usable; kNotGoverned for one outside the
    // rule or not on this menu.
    static int opensAt(std::string_view upgrade) {
        for (const Selection& s : Self::selections())
            if (s.upgrade == upgrade) return s.fromLevel;
        return kNotGoverned;
    }

    void update() override {
        if (button.size() < Self::kGoverned && !warnedShort_) {
            warnedShort_ = true;
            engine::logLine(std::string(Self::kTypeName) + " on " + this->object().name + ": " +
                            std::to_string(button.size()) + " upgrade buttons, " +
                            std::to_string(Self::kGoverned) + " needed; the others stay as they are");
        }
        const int lastUnlocked =
            keys::read(this->world().prefs(), keys::lastUnlocked(Self::kRestaurant));
        const std::span<const Selection> selections = Self::selections();
        for (size_t i = 0; i < Self::kGoverned && i < button.size() && i < selections.size(); ++i) {
            if (lastUnlocked < selections[i].fromLevel) continue;
            engine::SceneObject* o = button[i].get();
            if (auto* b = o ? o->template getComponentInChildren<engine::Button>() : nullptr)
                b->interactable = true;
        }
    }

    void describe(engine::FieldVisitor& v) override {
        v.field("button2sound", button2sound);
        v.field("button", button);
    }

protected:
    void select(keys::IntKey upgrade) {
        keys::write(this->world().prefs(), Self::book().selection, upgrade.name);
        if (auto* sound = button2sound.get()) sound->play();
    }

private:
    bool warnedShort_ = false;
};

}  // namespace upgrades
