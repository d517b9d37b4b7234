/*
 * Sets the picture, visibility and position of a tutorial's hint image, and keeps the button on
 * its object in step with what can be seen.
 */
#include "tutorials/HintImage.h"

#include "engine/SceneObject.h"
#include "text/Language.h"
#include "tutorials/HintArt.h"

namespace tutorials {

std::string hintPath(std::string_view name, std::string_view language) {
    return text::localized("Tutorials/" + std::string(name), language);
}

void showHint(engine::Image* image, std::string_view name, std::string_view language) {
    if (image) image->sprite = hintPath(name, language);
}

void revealHint(engine::Image* image) {
    if (!image) return;
    // The colour has to come first, since syncTapTarget enables the button by the image's alpha.
    image->color = engine::Color::white();
    syncTapTarget(image);
}

void moveHint(engine::Image* image, engine::Vec2 at) {
    if (image) image->object().setPosition(at);
}

void syncTapTarget(engine::Image* image) {
    if (!image) return;
    if (auto* button = image->object().getComponent<engine::Button>()) {
        button->enabled = image->color.a > 0.0f;
        // An image of 10 by 5.6 units gets a button of 8.8 by 4.48.
        button->size = {image->size.x * kCardShareX, image->size.y * kCardShareY};
    }
}

}  // namespace tutorials
