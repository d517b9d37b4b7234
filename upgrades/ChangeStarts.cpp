#include "upgrades/ChangeStarts.h"

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "text/Language.h"
#include "upgrades/UpgradePictures.h"

namespace {
constexpr int kIconChild = 3;
}

void ChangeStarts::onCreate() {
    Myname = object().name;
    language = text::storedLanguage(world().prefs());
    icon_ = upgrades::upgradeIcon(Myname);
    for (int child = 0; child < static_cast<int>(images_.size()); ++child)
        if (engine::SceneObject* o = object().child(child)) images_[child] = o->getComponent<engine::Image>();
    FK_WIRED(images_[0] && images_[1] && images_[2] && images_[3],
             "its star images as children 0 to 2 and its icon as child 3");
    for (int star = 0; star < 3; ++star) setChildSprite(star, unPopulated);
    update();  // a button shown in the middle of a frame is drawn right at once
}

void ChangeStarts::update() {
    level = keys::read(world().prefs(), keys::IntKey{Myname});
    // Level 0 empties all three; a higher level only fills, so a value outside 0 to 3 keeps
    // whatever stars are shown.
    if (level == 0) {
        for (int star = 0; star < 3; ++star) setChildSprite(star, unPopulated);
    } else if (level >= 1 && level <= 3) {
        for (int star = 0; star < level; ++star) setChildSprite(star, Populated);
    }
    if (icon_) setChildSprite(kIconChild, *icon_);
}

void ChangeStarts::setChildSprite(int child, const std::string& sprite) {
    engine::Image* image = images_[child].get();
    if (image && image->sprite != sprite) image->sprite = sprite;
}

void ChangeStarts::describe(engine::FieldVisitor& v) {
    v.field("level", level);
    v.field("Myname", Myname);
    v.field("unPopulated", unPopulated);
    v.field("Populated", Populated);
    v.field("language", language);
}
