#include "upgrades/FKUpgradesLeftMenu.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"
#include "upgrades/UpgradePictures.h"

void FKUpgradesLeftMenu::onCreate() {
    language = text::storedLanguage(world().prefs());
    update();  // the page is opened in the middle of a frame: drawn right at once
}

void FKUpgradesLeftMenu::update() {
    const engine::PrefStore& prefs = world().prefs();
    type = keys::read(prefs, keys::SelectedKUpgrade);
    level = keys::read(prefs, keys::IntKey{type});
    if (type == shownType_ && level == shownLevel_) return;
    const std::optional<std::string> picture = upgrades::sidePanelPicture(type, level, language);
    auto* image = object().getComponent<engine::Image>();
    if (!picture || !image) return;
    image->sprite = *picture;
    shownType_ = type;
    shownLevel_ = level;
}

void FKUpgradesLeftMenu::describe(engine::FieldVisitor& v) {
    v.field("level", level);
    v.field("type", type);
    v.field("language", language);
}
