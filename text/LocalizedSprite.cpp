/*
 * Keeps an object's picture in step with the stored language. localize() takes the path already on
 * the object as the Arabic one, and show() then looks up the picture for the current language and
 * hands it to putPicture(). After that, update() repeats this only when reread() reports a change.
 */
#include "text/LocalizedSprite.h"

#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"

namespace text {

void putPicture(engine::SceneObject& object, const std::string& path) {
    std::string* sprite = nullptr;
    if (auto* image = object.getComponent<engine::Image>()) sprite = &image->sprite;
    else if (auto* renderer = object.getComponent<engine::SpriteRenderer>()) sprite = &renderer->sprite;
    if (sprite && *sprite != path) *sprite = path;
}

void LocalizedSprite::onCreate() {
    language = storedLanguage(world().prefs());
    show();
}

void LocalizedSprite::update() {
    if (reread(language, world().prefs())) show();
}

void LocalizedSprite::show() { putPicture(object(), localized(arabic, language)); }

engine::SceneObject& localize(engine::SceneObject& object, const engine::PrefStore& prefs) {
    std::string picture;
    if (const auto* image = object.getComponent<engine::Image>()) picture = image->sprite;
    else if (const auto* renderer = object.getComponent<engine::SpriteRenderer>()) picture = renderer->sprite;
    // The path was read before this point, because show() below may overwrite it with the other
    // language's picture.
    auto* follower = object.addComponent<LocalizedSprite>();
    follower->arabic = std::move(picture);
    follower->language = storedLanguage(prefs);
    follower->show();  // an object built hidden already holds the right picture
    return object;
}

}  // namespace text
