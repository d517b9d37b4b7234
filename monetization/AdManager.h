#pragma once
// The game's advertising: a banner and an interstitial from the first ad network, rewarded
// videos from the same network that pay a diamond, 100 gold or one step towards opening the
// grill restaurant, and a video from the second network. The results screen shows the
// level-end ads through it; the reward buttons select a reward and fetch a video.
//
// The networks are the World's platform services (MobileAds, PartnerAds); without them every
// request does nothing and a reward button comes back at once. Their notifications run the
// Handle... operations; each handler is tied to this component and does nothing once its
// object is gone.
//
// Rewarded video: Idle (buttons interactable) -> Fetching (GetRewardedAds: buttons not
// interactable) -> Showing (shown as soon as loaded) -> Idle when closed (paid if earned,
// requestID back to 0); Fetching -> Idle when it fails to load (requestID kept).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "monetization/AdNetworks.h"
#include "monetization/AdSettings.h"

class AdManager : public engine::Behaviour<AdManager> {
public:
    static constexpr std::string_view kTypeName = "AdManager";
    static constexpr int kGoldReward = 100;
    static constexpr int kDiamondReward = 1;

    // Configuration: the networks' identifiers, from the build's settings.
    std::string App_ID{adsettings::appId()};
    std::string store_id{adsettings::partnerGameId()};
    std::string video_ad = "video";
    std::string Banner_AD_ID{adsettings::bannerUnitId()};
    std::string Interstitial_AD_ID{adsettings::interstitialUnitId()};
    std::string Video_AD_ID{adsettings::videoUnitId()};

    // What the next rewarded video pays: 0 nothing, 1 a diamond, 2 100 gold, 3 a grill step.
    int requestID = 0;
    // What the current video has paid, per kind: the new total (0 also when that is the total).
    int Diamonds = 0;
    int Gold = 0;
    int Mashawi = 0;

    std::shared_ptr<monetization::Ad> bannerView;
    std::shared_ptr<monetization::Ad> interstitial;
    std::shared_ptr<monetization::Ad> rewardedAd;

    // Scene configuration.
    bool showInterAd = false;  // true: this component leaves the second network alone
    std::vector<engine::Ref<engine::Button>> buttons;  // the reward buttons

    void onCreate() override;

    // The results screen's calls.
    void RequestBanner();
    void ShowBannerAD();
    void destroyAds();
    void RequestInterstitial();
    void ShowInterstitialAd();
    void ShowPartnerVideo();

    // Reward buttons: pick the reward, then fetch and show the video.
    void DiamondID() { requestID = 1; }
    void GoldID() { requestID = 2; }
    void MashawiID() { requestID = 3; }
    void GetRewardedAds();
    void RequestRewardBasedVideo();
    void ShowVideoRewardAd();

    // Notifications of the rewarded video.
    void HandleRewardedAdLoaded();
    void HandleUserEarnedReward();
    void HandleRewardedAdClosed();
    void HandleRewardedAdFailedToLoad(const std::string& message);

    // Notifications of the banner and the interstitial: each writes its log line.
    void HandleOnAdLoaded();
    void HandleOnAdFailedToLoad(const std::string& message);
    void HandleOnAdOpened();
    void HandleOnAdClosed();
    void HandleOnAdLeavingApplication();

    void describe(engine::FieldVisitor& v) override;

private:
    // A handler that calls `method` on this component while its object lives.
    template <class... A>
    std::function<void(A...)> handler(void (AdManager::*method)(A...));
    void registerLogHandlers(monetization::Ad& ad);
    void setButtonsInteractable(bool interactable);
    monetization::MobileAds* network() const;

    // Whether each kind has paid for the current video: a second earned-reward notice pays
    // nothing, whatever total the first one left.
    struct Paid {
        bool diamond = false, gold = false, grillStep = false;
    } paid_;
};
