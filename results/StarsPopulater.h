#pragma once
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "monetization/AdManager.h"

// The first seconds of the results screen: it shows the stars won, celebrates (or plays the
// failure sound), starts the level-end ads and reveals the screen's buttons after 5 seconds, just
// before the level driver stops the game. It also dresses the screen in the player's language.
// The stars won show as they are won; they land one at a time along the celebration's time line
// (results/CelebrationTimeline.h), each with its own rising note and burst, so a player sees and
// hears them counted.
//
// Children of its object by index: 0 to 2 the stars, 9 the free-diamond picture, 10 and 11 the
// menu and retry buttons, 12 the next-level button (which hides itself when there is none).
class StarsPopulater : public engine::Behaviour<StarsPopulater> {
public:
    static constexpr std::string_view kTypeName = "StarsPopulater";
    static constexpr int kFreeDiamondChild = 9;
    static constexpr int kButtonChildren[3] = {10, 11, 12};
    static constexpr float kCelebrationDelay = 0.6f;
    static constexpr float kInterstitialDelay = 4.7f;
    static constexpr float kButtonsDelay = 5.0f;
    static constexpr std::string_view kBackground = "GUI/finishScreenBG";
    static constexpr std::string_view kFreeDiamond = "IAP/FreeVideoFace";

    int score = 0;
    engine::Ref<engine::AudioSource> winSound, winPopSound;
    engine::Ref<engine::AudioSource> failSound;
    engine::ObjectRef VictoryParticles, VictoryParticlesBrust;
    bool endPlayed = false;
    engine::Ref<AdManager> AdManagerScript;  // scene configuration
    std::string language;
    // Scene configuration: star i's note and burst as it lands.
    engine::Ref<engine::AudioSource> starNotes[3];
    engine::ObjectRef starBursts[3];

    // Stars landed so far, and whether every star won has landed.
    int landed() const { return landed_; }
    bool starsLanded() const;

    void onCreate() override;
    void update() override;
    void celebration();
    void showMyIntAd();
    void showButtons();

    void describe(engine::FieldVisitor& v) override;

private:
    void showStars();
    void showPictures();
    void setButtonsActive(bool active);
    void landStars();

    // The pictures for the language read on creation.
    std::string background_, freeDiamond_;
    float shownFor_ = 0.0f;  // real seconds since the screen appeared
    float lastLanding_ = -1.0f;
    int landed_ = 0;
};
