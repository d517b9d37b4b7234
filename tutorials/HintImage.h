#pragma once
// What every tutorial does with its hint image (`TutImage`): show a hint picture in the
// player's language, reveal the image (it starts fully transparent), move it. A transparent
// hint takes no taps, so a tutorial that has not started yet never swallows the player's
// touches on what lies under it. Each operation does nothing without an image.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "engine/Ui.h"

namespace tutorials {

// "Tutorials/NAME", or "Tutorials/EnNAME" in English.
std::string hintPath(std::string_view name, std::string_view language);

void showHint(engine::Image* image, std::string_view name, std::string_view language);
void revealHint(engine::Image* image);  // opaque white; from now on it takes taps
void moveHint(engine::Image* image, engine::Vec2 worldPosition);
// A spot a scene left unset keeps the image where it is.
inline void moveHint(engine::Image* image, const std::optional<engine::Vec2>& worldPosition) {
    if (worldPosition) moveHint(image, *worldPosition);
}
// The button on the image's object covers the hint's card (not the see-through margin that
// holds the arrow), and takes taps only while the image can be seen.
void syncTapTarget(engine::Image* image);

}  // namespace tutorials
