#pragma once
// The second ad network as the desktop build has it: once initialized it fetches a video for its
// one placement ("video") in kLoadSeconds of real time, or fails to; a shown video plays as the
// game's own panel (AdPanel, closable after a few seconds) and the next one is fetched after it.
// Nothing leaves the machine. With the publisher's caps installed (FullScreenPacing) the
// placement reads as not ready whenever they hold a full-screen ad back. Tests and the console's
// `ads` commands steer the next fetch.
#include <optional>
#include <string>

#include "monetization/AdNetworks.h"
#include "monetization/AdPanel.h"
#include "monetization/FullScreenPacing.h"
#include "monetization/NoticeQueue.h"

namespace engine {
class World;
}

namespace monetization {

class DesktopPartnerAds final : public PartnerAds {
public:
    static constexpr const char* kPlacement = "video";
    static constexpr float kLoadSeconds = 0.6f;

    explicit DesktopPartnerAds(engine::World& world) : world_(world) {}

    void initialize(const std::string& gameId, bool testMode) override;
    bool isReady(const std::string& placement) const override;
    void show() override;
    void deliver(float seconds) override;

    // ---- steering (console, tests) ---------------------------------------------------------
    // The next fetch succeeds or fails (fetches succeed unless told otherwise).
    void setNextLoad(bool succeeds) { nextLoad_ = succeeds; }
    // Closes the video on screen; false when none is.
    bool closeAd();
    bool initialized() const { return initialized_; }
    int initializations() const { return initializations_; }
    int shows() const { return shows_; }

private:
    void fetch();
    void closed();
    FullScreenPacing* pacing() const;

    engine::World& world_;
    NoticeQueue queue_;
    std::optional<AdPanel> panel_;
    std::optional<bool> nextLoad_;
    bool initialized_ = false;
    bool fetching_ = false;
    bool ready_ = false;
    int initializations_ = 0;
    int shows_ = 0;
    FullScreenPacing::ScreenToken screenToken_;
};

}  // namespace monetization
