/*
 * Decides once, on creation, whether a station's badge is hidden, closed or new, from the saved
 * progress and the level number read out of the scene's name. onCreate() then sets the picture,
 * the label, the tap and the station's alphas to match. After that update() has work to do just
 * for a new badge, which it pulses and finally switches off.
 */
#include "core/StationBadge.h"

#include <charconv>
#include <cmath>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace core {
namespace {

// The level number at the end of a level scene's name ("HummusRestLevel12" is 12), 0 otherwise.
int levelOfScene(std::string_view scene, std::string_view restaurant) {
    if (scene.substr(0, restaurant.size()) != restaurant) return 0;
    const std::string_view digits = scene.substr(restaurant.size());
    int level = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // The whole rest must be a number that fits: "12" gives 12, while "", "12b" or an overflow
    // gives 0.
    return ec == std::errc{} && end == digits.data() + digits.size() ? level : 0;
}

}  // namespace

// With openFrom 5, a last unlocked level of 3 gives Closed; once 5 is unlocked, playing level 5
// gives New, also on a replay, and playing 6 gives Hidden. A level of 0 never matches, as openFrom
// is at least 2 by then.
StationBadge::Mode StationBadge::modeFor(int lastUnlocked, int levelPlayed, int openFrom) {
    if (openFrom <= 1) return Mode::Hidden;
    if (lastUnlocked < openFrom) return Mode::Closed;
    return levelPlayed == openFrom ? Mode::New : Mode::Hidden;
}

void StationBadge::onCreate() {
    const int last = keys::read(world().prefs(), keys::lastUnlocked(restaurant));
    mode = modeFor(last, levelOfScene(world().sceneName(), restaurant), openFrom);
    shown_ = 0.0f;
    // Set before the early return, so a hidden badge also turns its tap off.
    if (engine::SceneObject* tap = closedTap.get()) tap->setActive(mode == Mode::Closed);
    if (mode == Mode::Hidden) {
        object().setActive(false);
        return;
    }
    const bool closed = mode == Mode::Closed;
    if (auto* image = object().getComponent<engine::Image>()) image->sprite = closed ? closedPicture : newPicture;
    if (engine::SceneObject* number = object().child(0)) {
        number->setActive(closed);
        if (auto* label = number->getComponent<engine::Text>()) label->setText(std::to_string(openFrom));
    }
    if (!closed) return;
    const auto fade = [](const std::vector<engine::ObjectRef>& objects, float alpha) {
        for (const engine::ObjectRef& ref : objects)
            if (engine::SceneObject* o = ref.get())
                if (auto* sprite = o->getComponent<engine::SpriteRenderer>()) sprite->color.a = alpha;
    };
    fade(dimmed, kDimmedAlpha);
    fade(hidden, 0.0f);
}

// The "new" badge pulses and goes; it runs on unscaled time, so a paused level keeps it.
void StationBadge::update() {
    if (mode != Mode::New) return;
    shown_ += world().time().unscaledDeltaTime;
    if (shown_ >= kNewSeconds) {
        object().setActive(false);
        return;
    }
    // Swings between 0.88 and 1.12 about every 0.9 seconds.
    const float pulse = 1.0f + 0.12f * std::sin(shown_ * 7.0f);
    object().setLocalScale({pulse, pulse});
}

void StationBadge::describe(engine::FieldVisitor& v) {
    v.field("restaurant", restaurant);
    v.field("openFrom", openFrom);
    v.field("closedPicture", closedPicture);
    v.field("newPicture", newPicture);
    v.field("dimmed", dimmed);
    v.field("hidden", hidden);
    v.field("closedTap", closedTap);
}

}  // namespace core
