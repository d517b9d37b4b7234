#pragma once
// The publisher's caps on full-screen ads (FullScreenCaps), kept for both desktop networks as
// their shared serving rules: with it installed a network answers "not loaded" / "not ready"
// whenever a full-screen ad would break a cap, which the game already treats as an ad that did
// not come. At most one full-screen ad follows each level end (a request for an interstitial
// marks one), never two are on the screen at once, and none comes in the first seconds after the
// level end, while the results celebrate.
//
// What outlives the game, the level ends and the seconds of play so far, is the player's: it is
// kept in the preference store ("AdsLevelEnds", "AdsPlaySeconds"), written at each level end
// only, and read back there, so a fresh or reset save is a new player again. The rest lives in
// memory. All its time is real time.
#include <memory>

#include "engine/PlatformService.h"
#include "monetization/AdSettings.h"

namespace engine {
class PrefStore;
}

namespace monetization {

class FullScreenPacing final : public engine::PlatformService {
public:
    static constexpr const char* kLevelEndsKey = "AdsLevelEnds";
    static constexpr const char* kPlaySecondsKey = "AdsPlaySeconds";

    FullScreenPacing(engine::PrefStore& prefs, FullScreenCaps caps = {}) : prefs_(prefs), caps_(caps) {}

    void deliver(float seconds) override;

    // A level end asks for its full-screen ad.
    void levelEnded();
    // Whether a full-screen ad may go on the screen now.
    bool allowsShow() const;
    // A full-screen ad (or a rewarded video) goes on the screen; it counts as on the screen for
    // as long as the returned token is held, whatever way the ad goes (closed, destroyed, its
    // scene left).
    using ScreenToken = std::shared_ptr<const int>;
    [[nodiscard]] ScreenToken opened();
    bool anyOnScreen() const { return screen_.use_count() > 1; }

    int levelEnds() const;
    float playSeconds() const;
    const FullScreenCaps& caps() const { return caps_; }

private:
    engine::PrefStore& prefs_;
    FullScreenCaps caps_;
    float unsavedSeconds_ = 0.0f;      // play since the last level end's write
    float sinceLevelEnd_ = 0.0f;
    float sinceLastShown_ = 0.0f;
    bool levelEndServed_ = true;       // nothing may show before the first level end
    bool everShown_ = false;
    std::shared_ptr<const int> screen_ = std::make_shared<const int>(0);
};

}  // namespace monetization
