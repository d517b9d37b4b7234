/*
 * Shows how far a fryer or tea pot has come, by comparing the station's cooking flag with its
 * value in the previous frame. A rising flag restarts the count and a falling one starts the ready
 * phase with its sound. lateUpdate() picks one of three looks, and show() touches the scene
 * objects only when the look or the ring step changes.
 */
#include "hummus/CookingCue.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {
constexpr engine::Color kCooking{1.0f, 0.72f, 0.2f, 1.0f};
constexpr engine::Color kReady{0.36f, 0.85f, 0.36f, 1.0f};

void setActive(const engine::ObjectRef& ref, bool on) {
    if (engine::SceneObject* o = ref.get(); o && o->activeSelf() != on) o->setActive(on);
}
}  // namespace

// Rounds up and clamps: 5 of 10 seconds gives 6, 5.1 gives 7, 0 is raised to 1 and 12 of 10 is
// held at 12. A duration of zero or less returns a full ring before the division.
int CookingCue::stepFor(float elapsed, float duration) {
    if (duration <= 0.0f) return kRingSteps;
    return std::clamp(static_cast<int>(std::ceil(elapsed / duration * kRingSteps)), 1, kRingSteps);
}

void CookingCue::onCreate() {
    FK_WIRED(fryer || pot, "the station it watches");
    for (int step = 1; step <= kRingSteps; ++step) names_[static_cast<size_t>(step)] = ringPictures + std::to_string(step);
    // Starts from the station's present state, so the first frame sees no false start or finish.
    wasCooking_ = cooking();
    elapsed = 0.0f;
    readyLeft = 0.0f;
    look_ = Look::Cooking;  // so that the first show() hides every part
    show(Look::Hidden, 0);
}

bool CookingCue::cooking() const {
    if (const FalafelProcessor* f = fryer.get()) return f->isCooking;
    if (const TeaPot* p = pot.get()) return p->isCooking;
    return false;
}

// A pot brews, then pours for a moment before its cup is full.
float CookingCue::duration() const {
    if (const FalafelProcessor* f = fryer.get()) return static_cast<float>(f->FalProcessTime);
    if (const TeaPot* p = pot.get()) {
        const TeaStove* stove = p->TeaPotLevelSet.get();
        return static_cast<float>(stove ? stove->processTime : TeaStove::processTime2) + TeaPot::kPourSeconds;
    }
    return 0.0f;
}

void CookingCue::show(Look look, int step) {
    if (look != look_) {
        setActive(track, look == Look::Cooking);
        setActive(tick, look == Look::Ready);
        if (engine::Image* r = ring.get()) {
            setActive(r->object().ref(), look != Look::Hidden);
            r->color = look == Look::Ready ? kReady : kCooking;
        }
        look_ = look;
    }
    // Step 0 is stored but sets no picture, since names_[0] is never filled.
    if (step == ringStep) return;
    ringStep = step;
    if (engine::Image* r = ring.get(); r && step > 0) r->sprite = names_[static_cast<size_t>(step)];
}

void CookingCue::lateUpdate() {
    const bool now = cooking();
    if (now && !wasCooking_) elapsed = 0.0f;
    if (!now && wasCooking_) {
        // Set before the branches below, so the ready look appears in the same frame. If cooking
        // restarts early, the cooking branch wins and the next finish sets the full time again.
        readyLeft = kReadySeconds;
        if (engine::AudioSource* a = readySound.get()) a->play();
    }
    wasCooking_ = now;
    if (now) {
        elapsed += world().deltaTime();
        show(Look::Cooking, stepFor(elapsed, duration()));
    } else if (readyLeft > 0.0f) {
        readyLeft -= world().deltaTime();
        show(Look::Ready, kRingSteps);
    } else {
        show(Look::Hidden, 0);
    }
}

void CookingCue::describe(engine::FieldVisitor& v) {
    v.field("fryer", fryer);
    v.field("pot", pot);
    v.field("track", track);
    v.field("tick", tick);
    v.field("ring", ring);
    v.field("ringPictures", ringPictures);
    v.field("readySound", readySound);
    v.field("elapsed", elapsed);
    v.field("ringStep", ringStep);
    v.field("readyLeft", readyLeft);
}
