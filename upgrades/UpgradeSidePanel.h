#pragma once
// The upgrade menus' side panel, shared by both restaurants: the picture of the selected upgrade
// at its current level, in the language read on creation. No selection, or a name that is not
// one of the restaurant's upgrades, leaves the picture as it is. A restaurant's side panel
// derives from it and gives its upgrade book (for the selection key) and `Self::picture`.
#include <optional>
#include <string>

#include "core/ProgressKeys.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"

namespace upgrades {

template <class Self>
class UpgradeSidePanel : public engine::Behaviour<Self> {
public:
    // After UpgradeHighlight's late update, which shows the panel again when the selected
    // upgrade's tab is back: the picture is right before that frame is drawn.
    static constexpr int kExecutionOrder = 10;

    int level = 0;
    std::string type;
    std::string language;

    void onCreate() override {
        language = text::storedLanguage(this->world().prefs());
        lateUpdate();  // the page is opened in the middle of a frame: drawn right at once
    }

    void lateUpdate() override {
        const engine::PrefStore& prefs = this->world().prefs();
        type = keys::read(prefs, Self::book().selection);
        level = keys::read(prefs, keys::IntKey{type});
        if (type == shownType_ && level == shownLevel_) return;
        const std::optional<std::string> picture = Self::picture(type, level, language);
        auto* image = this->object().template getComponent<engine::Image>();
        if (!picture || !image) return;
        image->sprite = *picture;
        shownType_ = type;
        shownLevel_ = level;
    }

    void describe(engine::FieldVisitor& v) override {
        v.field("level", level);
        v.field("type", type);
        v.field("language", language);
    }

private:
    // The (type, level) last shown, so a steady frame builds no path.
    std::string shownType_;
    int shownLevel_ = -1;
};

}  // namespace upgrades
