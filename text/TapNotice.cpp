/*
 * Shows one line of text on a pill and hides it again after a set time. say() builds the object on
 * first use and afterwards reuses it, so a scene holds one notice whose text, age and language are
 * replaced by each call. update() does the ageing and the hiding.
 */
#include "text/TapNotice.h"

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "text/Language.h"
#include "text/LiveWords.h"

namespace text {
namespace {
constexpr engine::Vec2 kAt{0.0f, -5.6f};
constexpr engine::Vec2 kPill{26.0f, 1.7f};
constexpr float kTextSize = 0.72f;  // about 19 pixels a line at 960x540
}  // namespace

void TapNotice::say(engine::World& world, const Reason& reason) {
    engine::SceneObject* holder = world.findAny(kObjectName);
    if (!holder) {
        engine::SceneObject& o = world.createObject(std::string(kObjectName));
        o.setLocalPosition(kAt);
        o.order = kOrder;
        auto* pill = o.addComponent<engine::Image>(std::string(), kPill);
        pill->color = engine::Color{0.09f, 0.07f, 0.06f, 0.88f};
        // The text must stay the pill's first child, since show() looks for its label at child 0.
        engine::SceneObject& words = world.createObject("TapNoticeText", &o);
        words.order = kOrder + 1;
        words.addComponent<engine::Text>(std::string(), kTextSize)->color =
            engine::Color{1.0f, 0.95f, 0.82f, 1.0f};
        o.addComponent<TapNotice>();
        holder = &o;
    }
    auto* notice = holder->getComponent<TapNotice>();
    if (!notice) return;
    notice->reason = reason;
    notice->age = 0.0f;
    notice->language = storedLanguage(world.prefs());
    // A notice that has run out is only deactivated, so the next say() has to wake it.
    if (!holder->activeSelf()) holder->setActive(true);
    notice->show();
}

void TapNotice::dismiss(engine::World& world) {
    if (engine::SceneObject* holder = world.findAny(kObjectName); holder && holder->activeSelf())
        holder->setActive(false);
}

void TapNotice::update() {
    age += world().time().unscaledDeltaTime;
    // Age counts from the last say(): a second tap at 2.0 s keeps the notice up until 4.6 s.
    if (age >= kSeconds) {
        object().setActive(false);
        return;
    }
    if (reread(language, world().prefs())) show();
}

void TapNotice::show() {
    engine::SceneObject* words = object().child(0);
    auto* label = words ? words->getComponent<engine::Text>() : nullptr;
    if (label) label->setText(liveWords(language, reason.english, reason.arabic));
}

}  // namespace text
