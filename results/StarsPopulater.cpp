/*
 * Runs the results screen on two tracks. Creation picks the artwork, hides the buttons and queues
 * the celebration, the interstitial and the buttons by delay. Meanwhile update() copies the
 * level's score each frame, shows that many stars and lands them one by one on an unscaled clock.
 * The score is read live, so a star won late still appears and lands.
 */
#include "results/StarsPopulater.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "engine/Particles.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Ui.h"
#include "engine/Wiring.h"
#include "engine/World.h"
#include "results/CelebrationTimeline.h"
#include "results/MoneyCollected.h"
#include "results/StarPop.h"

namespace {

void setImage(engine::SceneObject* o, const std::string& sprite) {
    if (!o) return;
    if (auto* image = o->getComponent<engine::Image>()) image->sprite = sprite;
}

void playParticles(const engine::ObjectRef& ref) {
    if (engine::SceneObject* o = ref.get())
        if (auto* particles = o->getComponent<engine::ParticleSystem>()) particles->play();
}

}  // namespace

void StarsPopulater::onCreate() {
    const auto has = [this](int child) { return object().child(child) != nullptr; };
    FK_WIRED(has(0) && has(1) && has(2), "its three stars as children 0 to 2");
    // Child 12, the next-level button, isn't checked here; setButtonsActive() skips a child that
    // is absent.
    FK_WIRED(has(kFreeDiamondChild), "its free-diamond picture as child 9");
    FK_WIRED(has(kButtonChildren[0]) && has(kButtonChildren[1]), "its menu and retry buttons as children 10 and 11");
    language = keys::read(world().prefs(), keys::Language);
    endPlayed = false;
    shownFor_ = 0.0f;
    const bool english = language == "English";
    // Only the exact value "English" selects the variant pictures; any other stored language gets
    // the base ones.
    background_ = english ? engine::englishVariant(kBackground) : std::string(kBackground);
    freeDiamond_ = english ? engine::englishVariant(kFreeDiamond) : std::string(kFreeDiamond);

    setButtonsActive(false);
    if (AdManager* ads = AdManagerScript.get()) {
        // The interstitial is requested now and shown only after kInterstitialDelay, just before
        // the buttons appear at 5 seconds.
        ads->RequestInterstitial();
        ads->ShowPartnerVideo();
        ads->RequestBanner();
        ads->ShowBannerAD();
    }
    invoke(&StarsPopulater::celebration, kCelebrationDelay);
    invoke(&StarsPopulater::showMyIntAd, kInterstitialDelay);
    invoke(&StarsPopulater::showButtons, kButtonsDelay);
}

void StarsPopulater::update() {
    score = MoneyCollected::score;
    shownFor_ += world().time().unscaledDeltaTime;
    // Order matters: the score is copied first, and a star is made active before landStars() pops
    // it.
    showStars();
    landStars();
    showPictures();
}

// The clamp keeps landed_ within the three stars; a score of 0 or less counts as landed at once.
bool StarsPopulater::starsLanded() const { return landed_ >= std::clamp(score, 0, 3); }

void StarsPopulater::landStars() {
    if (starsLanded()) return;
    // The star is due at its place on the time line, but at least kStarStep after the one before.
    // If the third star is won late, after its planned time, it therefore still keeps its distance
    // from the second. One call lands one star at most, even after a long frame.
    const float due = std::max(celebration::kStarLanding[landed_], lastLanding_ + celebration::kStarStep);
    if (shownFor_ < due) return;
    // Advances whether or not the star has a StarPop, a note or a burst, so one left unset can't
    // hold up the rest.
    const int i = landed_++;
    lastLanding_ = shownFor_;
    if (engine::SceneObject* star = object().child(i))
        if (auto* pop = star->getComponent<StarPop>()) pop->pop();
    if (starNotes[i]) starNotes[i]->play();
    playParticles(starBursts[i]);
}

void StarsPopulater::showStars() {
    // With no star the scene's own (hidden) stars stay as they are.
    if (score <= 0) return;
    for (int i = 0; i < 3; ++i)
        if (engine::SceneObject* star = object().child(i)) star->setActive(i < score);
}

void StarsPopulater::showPictures() {
    // Set again every frame, so these pictures replace whatever else was put there in between.
    setImage(&object(), background_);
    setImage(object().child(kFreeDiamondChild), freeDiamond_);
}

void StarsPopulater::celebration() {
    // endPlayed lets the sounds and particles run once per creation, even if this is called again.
    if (endPlayed) return;
    // Uses the score from the latest update(), not the one at creation, as this runs
    // kCelebrationDelay later.
    if (score <= 0) {
        if (failSound) failSound->play();
    } else {
        if (winSound) winSound->play();
        if (winPopSound) winPopSound->play();
        playParticles(VictoryParticles);
        playParticles(VictoryParticlesBrust);
    }
    endPlayed = true;
}

void StarsPopulater::showMyIntAd() {
    if (AdManager* ads = AdManagerScript.get()) ads->ShowInterstitialAd();
}

void StarsPopulater::showButtons() { setButtonsActive(true); }

void StarsPopulater::setButtonsActive(bool active) {
    for (int index : kButtonChildren)
        if (engine::SceneObject* button = object().child(index)) button->setActive(active);
}

void StarsPopulater::describe(engine::FieldVisitor& v) {
    v.field("score", score);
    v.field("winSound", winSound);
    v.field("winPopSound", winPopSound);
    v.field("failSound", failSound);
    v.field("VictoryParticles", VictoryParticles);
    v.field("VictoryParticlesBrust", VictoryParticlesBrust);
    v.field("endPlayed", endPlayed);
    v.field("AdManagerScript", AdManagerScript);
    v.field("language", language);
}
