/*
 * Keeps a save bar and a notice in step with the preference store. build() makes a holder with
 * both as hidden children, and refresh() then decides from the store and the shared Seen record
 * which of them show, finding them by child position. update() adds to the notice's time and ends
 * it through Dismiss(), the same call the button makes, before it refreshes. Because Seen is
 * shared by the notices of every scene, a notice half read in one goes on in the next with its
 * time kept.
 */
#include "core/SaveWarning.h"

#include <utility>

#include "engine/Prefs.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace {
constexpr engine::Vec2 kBarSize{14.0f, 0.9f};
constexpr float kBarY = -9.45f;  // along the bottom edge of the view, where screens are quiet
constexpr float kBarTextSize = 0.5f;

// The notice: a calm strip along the bottom of the view, clear of the top bars and counters of
// every screen, below the results screen's buttons and right of the map's reward buttons.
// While it shows, the bar moves above it.
constexpr engine::Vec2 kNoticeAt{5.3f, -8.8f};
constexpr engine::Vec2 kNoticeSize{22.0f, 2.1f};
constexpr float kNoticeTextSize = 0.6f;  // 16 pixels a line at 960x540
constexpr engine::Vec2 kOkSize{2.8f, 1.3f};
constexpr float kOkX = 9.2f;  // from the middle, toward the end of the line
// The bar rests on the notice's upper edge: -8.8 + 1.05 + 0.45 = -7.3, measured between centres.
constexpr float kBarOverNoticeY = kNoticeAt.y + kNoticeSize.y / 2.0f + kBarSize.y / 2.0f;

// Positions among the holder's and the notice's children, so they must follow the order in which
// build() creates them.
enum Child { kBar, kNotice };
enum NoticeChild { kSetAside, kReadLate, kTold };  // then the button

engine::Text& label(engine::World& world, std::string_view name, engine::SceneObject& parent,
                    engine::Vec2 at, float size, int order) {
    engine::SceneObject& o = world.createObject(std::string(name), &parent);
    o.setLocalPosition(at);
    o.order = order;
    auto* text = o.addComponent<engine::Text>(std::string(), size);
    text->color = engine::Color::white();
    return *text;
}

}  // namespace

void SaveWarning::onCreate() { refresh(); }

void SaveWarning::update() {
    // This must stay the same test as in refresh(), or time would run for a notice that is not
    // shown.
    if (seen && (seen->told || seen->events < world().prefs().events().size())) {
        seen->seconds += world().time().unscaledDeltaTime;
        if (seen->seconds >= kNoticeSeconds) Dismiss();
    }
    refresh();
}

void SaveWarning::refresh() {
    const engine::PrefStore& prefs = world().prefs();
    const auto& events = prefs.events();
    const bool show = seen && (seen->told || seen->events < events.size());
    const bool saving = prefs.canSave();
    if (engine::SceneObject* bar = object().child(kBar)) {
        if (bar->activeSelf() == saving) bar->setActive(!saving);
        bar->setLocalPosition(show ? engine::Vec2{kNoticeAt.x, kBarOverNoticeY}
                                   : engine::Vec2{0.0f, kBarY});
    }

    engine::SceneObject* notice = object().child(kNotice);
    if (!notice) return;
    if (notice->activeSelf() != show) notice->setActive(show);
    if (!show) return;
    const bool told = seen->told.has_value();
    // Without told, show means at least one unseen event, so back() has an element. The newest
    // event alone picks the words; earlier unseen ones get no notice of their own.
    const bool setAside = !told && events.back() == engine::PrefEvent::SetAside;
    for (const auto [child, wanted] : {std::pair{kSetAside, setAside},
                                       std::pair{kReadLate, !told && !setAside}, std::pair{kTold, told}}) {
        engine::SceneObject* words = notice->child(child);
        if (words && words->activeSelf() != wanted) words->setActive(wanted);
    }
}

void SaveWarning::Dismiss() {
    if (!seen) return;
    // Taking the whole count ends every pending event at once: with 1 seen and 3 stored, it
    // becomes 3. Zeroing seconds gives the next notice its full time.
    seen->events = world().prefs().events().size();
    seen->seconds = 0;
    seen->told.reset();
    if (engine::SceneObject* notice = object().child(kNotice)) notice->setActive(false);
}

void SaveWarning::build(engine::World& world, std::shared_ptr<Seen> seen, bool fromTheRight) {
    engine::SceneObject& holder = world.createObject("SaveWarning");
    holder.addComponent<SaveWarning>()->seen = std::move(seen);

    engine::SceneObject& bar = world.createObject("SaveWarningBar", &holder);
    bar.setLocalPosition({0.0f, kBarY});
    bar.order = kOrder;
    bar.addComponent<engine::Image>(std::string(), kBarSize)->color =
        engine::Color{0.55f, 0.08f, 0.05f, 0.85f};
    label(world, kLabels[0], bar, {}, kBarTextSize, kOrder + 1);
    bar.setActive(false);

    engine::SceneObject& notice = world.createObject("SaveNotice", &holder);
    notice.setLocalPosition(kNoticeAt);
    notice.order = kOrder;
    notice.addComponent<engine::Image>(std::string(), kNoticeSize)->color =
        engine::Color{0.11f, 0.16f, 0.24f, 0.93f};
    // A right-to-left line ends on the left, so there the button goes to x = -9.2 and the words
    // move 1.7 to the right to leave it room; otherwise both signs flip.
    const float side = fromTheRight ? -1.0f : 1.0f;
    const engine::Vec2 textAt{-side * (kOkSize.x + 0.6f) / 2.0f, 0.0f};
    for (const std::string_view name : {kLabels[1], kLabels[2], kLabels[3]}) {
        // Lines break where the words say; shaped Arabic must not be wrapped again.
        label(world, name, notice, textAt, kNoticeTextSize, kOrder + 1).lineSpacing = 1.25f;
    }
    engine::SceneObject& ok = world.createObject("SaveNoticeOk", &notice);
    ok.setLocalPosition({side * kOkX, 0.0f});
    ok.order = kOrder + 1;
    ok.addComponent<engine::Image>(std::string(), kOkSize)->color =
        engine::Color{0.93f, 0.72f, 0.26f, 1.0f};
    ok.addComponent<engine::Button>(kOkSize)->addClick(holder.getComponent<SaveWarning>(),
                                                        &SaveWarning::Dismiss);
    label(world, kLabels[4], ok, {}, kNoticeTextSize, kOrder + 2).color =
        engine::Color{0.12f, 0.1f, 0.08f, 1.0f};
    notice.setActive(false);
}
