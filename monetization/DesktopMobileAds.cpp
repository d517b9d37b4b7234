/*
 * Imitates an ad network in which each ad is a small state machine and its notices travel through
 * one queue. Calls from the game and taps on a panel post notices; deliver() first advances the
 * living ads, then hands out what is due, and notify() updates the ad before running the game's
 * handler. The network holds its ads weakly, so the game's own shared pointer decides how long one
 * lives. initialize() has to come before load(), or the load fails.
 */
#include "monetization/DesktopMobileAds.h"

#include <optional>

#include "engine/Log.h"
#include "engine/World.h"
#include "monetization/AdPanel.h"
#include "monetization/FullScreenPacing.h"

namespace monetization {

// One ad: its place in the load / show cycle and, while it is on screen, its panel.
class DesktopMobileAds::DesktopAd final : public Ad, public std::enable_shared_from_this<DesktopAd> {
public:
    // Loading leads to Loaded or back to Idle, and closing returns Showing to Idle, from where the
    // ad may load again; Destroyed is final. A banner stays Loaded while its strip is up and never
    // enters Showing, so closeAd() does not touch it.
    enum class State { Idle, Loading, Loaded, Showing, Destroyed };

    DesktopAd(DesktopMobileAds& network, Kind kind, std::string unitId)
        : network_(network), kind_(kind), unitId_(std::move(unitId)) {}
    ~DesktopAd() override {
        if (panel_) panel_->remove();
    }

    void load(const AdRequest&) override {
        if (state_ == State::Destroyed || state_ == State::Loading || state_ == State::Showing) return;
        // The state stays as it was, so the same ad can be loaded again after initialize().
        if (!network_.initialized_) {
            network_.post(shared_from_this(), Notice::FailedToLoad, 0.0f, "The ad network is not initialized");
            return;
        }
        state_ = State::Loading;
        // Requesting an interstitial is what reports a level end to the pacing; it comes after the
        // early returns, so an ignored load is not reported.
        if (kind_ == Kind::Interstitial)
            if (FullScreenPacing* pacing = network_.pacing()) pacing->levelEnded();
        // The outcome is settled now but told 0.6 seconds later, so a setNextLoad() made in
        // between applies to the following load.
        const bool ok = network_.takeLoadOutcome(kind_);
        network_.post(shared_from_this(), ok ? Notice::Loaded : Notice::FailedToLoad, kLoadSeconds,
                      ok ? "" : kNoFill);
    }
    // A loaded interstitial that the publisher's caps hold back reads as not loaded.
    bool isLoaded() const override { return state_ == State::Loaded && !heldBack(); }
    // A refused show posts nothing and leaves the state alone, so an interstitial held back now
    // can still be shown later from the same load.
    void show() override {
        if (kind_ == Kind::Banner || !isLoaded()) return;
        state_ = State::Showing;
        if (FullScreenPacing* pacing = network_.pacing()) screenToken_ = pacing->opened();
        openPanel(kind_ == Kind::Rewarded ? AdPanel::Style::RewardedVideo : AdPanel::Style::Interstitial);
        network_.post(shared_from_this(), Notice::Opening, 0.0f);
    }
    void destroy() override {
        if (panel_) panel_->remove();
        panel_.reset();
        screenToken_.reset();
        state_ = State::Destroyed;
    }

    // A notification reaches the game: the ad's own state first, then the registered handler.
    void notify(Notice notice, const std::string& message) {
        if (state_ == State::Destroyed) return;
        // A second Loaded notice finds the state already changed and opens no second banner,
        // though its handler runs again. The state moves before the handler so that a loaded
        // handler can call show() at once.
        if (notice == Notice::Loaded && state_ == State::Loading) {
            state_ = State::Loaded;
            if (kind_ == Kind::Banner) openPanel(AdPanel::Style::Banner);
        }
        if (notice == Notice::FailedToLoad && state_ == State::Loading) state_ = State::Idle;
        run(notice, message);
    }

    void tick(float seconds) {
        if (!panel_ || kind_ == Kind::Banner) return;
        if (panel_->gone()) {  // its scene was left under it
            closed();
            return;
        }
        // The panel's tick() is true once per video, so one reward notice is posted; a video
        // closed earlier has no panel left to tick and earns none.
        if (panel_->tick(seconds) && kind_ == Kind::Rewarded)
            network_.post(shared_from_this(), Notice::UserEarnedReward, 0.0f);
    }
    void finish() {
        if (panel_) panel_->finishNow();
    }
    // The player closes the ad: off the screen, and the closed notification follows.
    void closed() {
        if (panel_) panel_->remove();
        panel_.reset();
        screenToken_.reset();
        state_ = State::Idle;
        network_.post(shared_from_this(), Notice::Closed, 0.0f);
    }
    bool onScreen() const { return state_ == State::Showing && panel_ && !panel_->gone(); }
    Kind kind() const { return kind_; }

private:
    bool heldBack() const {
        const FullScreenPacing* pacing = network_.pacing();
        return kind_ == Kind::Interstitial && pacing && !pacing->allowsShow();
    }
    void openPanel(AdPanel::Style style) {
        if (panel_) panel_->remove();
        // The panel's buttons hold these callbacks; a strong pointer in them would keep the ad
        // alive, and its destructor, which removes the panel, from running. The onScreen() test
        // ignores a second press on the close button.
        std::weak_ptr<DesktopAd> self = weak_from_this();
        panel_.emplace(network_.world_, style,
                       [self] { if (auto ad = self.lock(); ad && ad->onScreen()) ad->closed(); },
                       [self] { if (auto ad = self.lock()) ad->leaveGame(); });
    }
    void leaveGame() {
        engine::logLine("ads: the ad's page would open now; the desktop build opens nothing");
        network_.post(shared_from_this(), Notice::LeavingApplication, 0.0f);
    }
    void run(Notice notice, const std::string& message) {
        // A copy: a handler may unregister itself while it runs.
        switch (notice) {
            case Notice::Loaded: call(handlers.loaded); break;
            case Notice::Opening: call(handlers.opening); break;
            case Notice::Closed: call(handlers.closed); break;
            case Notice::LeavingApplication: call(handlers.leavingApplication); break;
            case Notice::UserEarnedReward: call(handlers.userEarnedReward); break;
            case Notice::FailedToLoad:
                if (auto h = handlers.failedToLoad) h(message);
                break;
        }
    }
    static void call(const std::function<void()>& handler) {
        if (auto h = handler) h();
    }

    DesktopMobileAds& network_;
    Kind kind_;
    std::string unitId_;
    State state_ = State::Idle;
    std::optional<AdPanel> panel_;
    FullScreenPacing::ScreenToken screenToken_;
};

DesktopMobileAds::DesktopMobileAds(engine::World& world) : world_(world) {}
DesktopMobileAds::~DesktopMobileAds() = default;

void DesktopMobileAds::initialize(const std::string& appId) {
    if (!initialized_) engine::logLine("ads: desktop ad network: the game's own panels, nothing leaves the machine");
    initialized_ = true;
    ++initializations_;
    appId_ = appId;
}

std::shared_ptr<Ad> DesktopMobileAds::create(Kind kind, const std::string& unitId) {
    auto ad = std::make_shared<DesktopAd>(*this, kind, unitId);
    // Entries of ads the game has dropped are cleared here, so the list does not grow with every
    // request.
    std::erase_if(ads_, [](const std::weak_ptr<DesktopAd>& w) { return w.expired(); });
    ads_.push_back(ad);
    return ad;
}

std::shared_ptr<Ad> DesktopMobileAds::createBanner(const std::string& unitId, AdSize, AdPosition) {
    return create(Kind::Banner, unitId);
}
std::shared_ptr<Ad> DesktopMobileAds::createInterstitial(const std::string& unitId) {
    return create(Kind::Interstitial, unitId);
}
std::shared_ptr<Ad> DesktopMobileAds::createRewardedAd(const std::string& unitId) {
    return create(Kind::Rewarded, unitId);
}

void DesktopMobileAds::post(const std::shared_ptr<DesktopAd>& ad, Notice notice, float delay,
                            std::string message) {
    int copies = 1;
    // A doubling is used up when a notice is posted, not when it is delivered. Erasing by iterator
    // removes one entry, so two deliverTwice() calls for Loaded double the next two Loaded
    // notices; erasing by value would clear both.
    if (const auto it = twice_.find(notice); it != twice_.end()) {
        twice_.erase(it);
        copies = 2;
    }
    for (int i = 0; i < copies; ++i)
        queue_.post(delay, [weak = std::weak_ptr<DesktopAd>(ad), notice, message] {
            if (auto a = weak.lock()) a->notify(notice, message);
        });
}

FullScreenPacing* DesktopMobileAds::pacing() const { return world_.platformService<FullScreenPacing>(); }

bool DesktopMobileAds::takeLoadOutcome(Kind kind) {
    auto& next = nextLoad_[static_cast<size_t>(kind)];
    const bool ok = next.value_or(true);
    next.reset();
    return ok;
}

void DesktopMobileAds::deliver(float seconds) {
    // Strong copies: a panel's end or a handler may create or drop ads.
    live_.clear();
    for (const auto& w : ads_)
        if (auto ad = w.lock()) live_.push_back(std::move(ad));
    for (const auto& ad : live_) ad->tick(seconds);
    // Released before the queued handlers run, so an ad the game drops inside one is not kept
    // alive until the next frame.
    live_.clear();
    queue_.deliver(seconds);
}

void DesktopMobileAds::setNextLoad(Kind kind, bool succeeds) { nextLoad_[static_cast<size_t>(kind)] = succeeds; }

void DesktopMobileAds::deliverTwice(Notice notice) { twice_.insert(notice); }

// The pointer does not own the ad, since the lock ends with the return; callers use it at once,
// while the game still holds the ad.
DesktopMobileAds::DesktopAd* DesktopMobileAds::onScreen() const {
    for (const auto& w : ads_)
        if (auto ad = w.lock(); ad && ad->onScreen()) return ad.get();
    return nullptr;
}

bool DesktopMobileAds::finishVideo() {
    DesktopAd* ad = onScreen();
    if (!ad || ad->kind() != Kind::Rewarded) return false;
    ad->finish();
    return true;
}

bool DesktopMobileAds::closeAd() {
    DesktopAd* ad = onScreen();
    if (!ad) return false;
    // Takes the close button's path without waiting for the button to appear, so an interstitial
    // can be closed within its first 3 seconds.
    ad->closed();
    return true;
}

}  // namespace monetization
