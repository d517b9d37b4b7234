#pragma once
// The first ad network as the desktop build has it: nothing is fetched or sent anywhere; the
// "ads" are the game's own panels (AdPanel), and the network behaves like the real service
// otherwise. An ad loads after kLoadSeconds of real time, or fails to load; every notification
// is queued and handed out at the frame's delivery point; a shown rewarded video earns its
// reward when it has played to its end, and closing it earlier earns nothing. With the
// publisher's caps installed (FullScreenPacing), an interstitial they hold back reads as not
// loaded; rewarded videos always fill.
//
// Tests and the console's `ads` commands steer it: the outcome of the next load of a kind, one
// notification delivered twice, the video on screen played to its end or closed.
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "monetization/AdNetworks.h"
#include "monetization/FullScreenPacing.h"
#include "monetization/NoticeQueue.h"

namespace engine {
class World;
}

namespace monetization {

class DesktopMobileAds final : public MobileAds {
public:
    enum class Kind { Banner, Interstitial, Rewarded };
    enum class Notice { Loaded, FailedToLoad, Opening, Closed, LeavingApplication, UserEarnedReward };
    static constexpr float kLoadSeconds = 0.6f;
    static constexpr const char* kNoFill = "No fill";

    explicit DesktopMobileAds(engine::World& world);
    ~DesktopMobileAds() override;

    void initialize(const std::string& appId) override;
    std::shared_ptr<Ad> createBanner(const std::string& unitId, AdSize size, AdPosition position) override;
    std::shared_ptr<Ad> createInterstitial(const std::string& unitId) override;
    std::shared_ptr<Ad> createRewardedAd(const std::string& unitId) override;
    void deliver(float seconds) override;

    // ---- steering (console, tests) ---------------------------------------------------------
    // The next load of `kind` succeeds or fails (loads succeed unless told otherwise).
    void setNextLoad(Kind kind, bool succeeds);
    // The next notification `notice` (of any ad) is delivered twice.
    void deliverTwice(Notice notice);
    // The rewarded video on screen plays to its end now; false when none is on screen.
    bool finishVideo();
    // The player closes the ad on screen (a video before its end earns nothing); false if none.
    bool closeAd();
    bool initialized() const { return initialized_; }
    const std::string& appId() const { return appId_; }
    int initializations() const { return initializations_; }

private:
    class DesktopAd;
    friend class DesktopAd;

    std::shared_ptr<Ad> create(Kind kind, const std::string& unitId);
    void post(const std::shared_ptr<DesktopAd>& ad, Notice notice, float delay, std::string message = {});
    bool takeLoadOutcome(Kind kind);
    // The publisher's caps on full-screen ads, when the World has them.
    FullScreenPacing* pacing() const;
    DesktopAd* onScreen() const;

    engine::World& world_;
    NoticeQueue queue_;
    std::vector<std::weak_ptr<DesktopAd>> ads_;
    std::vector<std::shared_ptr<DesktopAd>> live_;  // scratch of deliver()
    std::array<std::optional<bool>, 3> nextLoad_{};
    std::multiset<Notice> twice_;
    bool initialized_ = false;
    int initializations_ = 0;
    std::string appId_;
};

}  // namespace monetization
