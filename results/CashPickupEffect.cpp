#include "results/CashPickupEffect.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {

constexpr float kLineGap = 0.75f;

// The words' shade (their child, if any) fades and reads with them.
void setAlpha(engine::SceneObject* o, float a) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->color.a = a;
    if (auto* text = o->getComponent<engine::Text>()) text->color.a = a;
    if (!o->children().empty()) setAlpha(o->children().front(), a);
}

void setWords(engine::SceneObject* o, const std::string& words) {
    if (!o) return;
    if (auto* text = o->getComponent<engine::Text>()) text->setText(words);
    if (!o->children().empty()) setWords(o->children().front(), words);
}

}  // namespace

CashPickupEffect* CashPickupEffect::of(engine::World& world) {
    engine::SceneObject* o = world.find(kObjectName);
    return o ? o->getComponent<CashPickupEffect>() : nullptr;
}

void CashPickupEffect::onCreate() {
    FK_WIRED(goalBar && object().children().size() == static_cast<std::size_t>(kFlights), "its goal bar and its flights as children");
    for (engine::SceneObject* flight : object().children()) flight->setActive(false);
}

void CashPickupEffect::show(engine::Vec2 from, int gold, int experience) {
    engine::SceneObject* flight = object().child(next_);
    if (!flight) return;
    flights_[next_] = {from, 0.0f};
    next_ = (next_ + 1) % kFlights;
    ++shows;
    flight->setActive(true);
    setWords(flight->child(1), "+" + std::to_string(gold));
    if (engine::SceneObject* words = flight->child(2)) {
        words->setActive(experience > 0);
        setWords(words, "+" + std::to_string(experience) + " XP");
    }
}

// On unscaled time: a pile collected as the level ends still shows while the game stops.
void CashPickupEffect::update() {
    const float dt = world().time().unscaledDeltaTime;
    const engine::SceneObject* bar = goalBar.get();
    for (int i = 0; i < kFlights; ++i) {
        Flight& f = flights_[i];
        engine::SceneObject* flight = object().child(i);
        if (!flight || !flight->activeSelf()) continue;
        f.age += dt;
        if (f.age >= kWordsSeconds) {
            flight->setActive(false);
            continue;
        }
        // The coin: an arc from the pile to the bar, easing in.
        if (engine::SceneObject* coin = flight->child(0)) {
            const float t = std::min(1.0f, f.age / kFlightSeconds);
            coin->setActive(t < 1.0f && bar);
            if (bar) {
                const engine::Vec2 to = bar->position();
                const float e = t * t;
                coin->setPosition({f.from.x + (to.x - f.from.x) * e, f.from.y + (to.y - f.from.y) * e + 1.5f * t * (1 - t)});
            }
        }
        // The words rise and fade in their last third; the experience hangs under the gold,
        // clear of its letters.
        const float w = f.age / kWordsSeconds;
        const float alpha = std::clamp((1.0f - w) * 3.0f, 0.0f, 1.0f);
        for (int k = 1; k <= 2; ++k)
            if (engine::SceneObject* words = flight->child(k)) {
                words->setPosition({f.from.x, f.from.y + 0.6f + 1.2f * w - kLineGap * static_cast<float>(k - 1)});
                setAlpha(words, alpha);
            }
    }
}
