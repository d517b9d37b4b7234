/*
 * Runs the banner, interstitial, partner and rewarded video ads through platform services that may
 * be absent. A rewarded video is a chain of events: GetRewardedAds locks the buttons and requests
 * an ad, the loaded event shows it, the earned event credits the store and the closed event
 * unlocks the buttons. A failed load ends the chain early with a notice. requestID chooses the
 * reward and must be set before the ad pays; paid_ keeps one ad from paying the same reward twice.
 */
#include "monetization/AdManager.h"

#include "core/ProgressKeys.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "monetization/RewardNotice.h"
#include "text/TapReasons.h"
#include "core/Credit.h"

namespace {
constexpr monetization::AdSize kBannerSize{320, 50};

monetization::AdRequest testDeviceRequest() { return {std::string(adsettings::testDeviceId())}; }
}  // namespace

template <class... A>
std::function<void(A...)> AdManager::handler(void (AdManager::*method)(A...)) {
    // An ad may call back after this component's object is gone, for instance after a change of
    // scene. The lambda therefore holds a ref to the object and checks it before it uses self,
    // which would otherwise dangle.
    return [owner = object().ref(), self = this, method](A... args) {
        if (owner.get()) (self->*method)(args...);
    };
}

monetization::MobileAds* AdManager::network() const {
    return world().platformService<monetization::MobileAds>();
}

void AdManager::onCreate() {
    requestID = 0;
    if (auto* ads = network()) ads->initialize(App_ID);
    setButtonsInteractable(true);
    // With showInterAd set, the partner network is not initialized here.
    if (showInterAd) return;
    if (auto* partner = world().platformService<monetization::PartnerAds>())
        partner->initialize(store_id, false);
}

void AdManager::setButtonsInteractable(bool interactable) {
    for (const auto& b : buttons)
        if (engine::Button* button = b.get()) button->interactable = interactable;
}

// For the banner and the interstitial, whose events are only logged. The rewarded ad gets handlers
// of its own, because its events drive the buttons and the payment.
void AdManager::registerLogHandlers(monetization::Ad& ad) {
    ad.handlers.loaded = handler(&AdManager::HandleOnAdLoaded);
    ad.handlers.failedToLoad = handler<const std::string&>(&AdManager::HandleOnAdFailedToLoad);
    ad.handlers.opening = handler(&AdManager::HandleOnAdOpened);
    ad.handlers.closed = handler(&AdManager::HandleOnAdClosed);
    ad.handlers.leavingApplication = handler(&AdManager::HandleOnAdLeavingApplication);
}

// ---- banner and interstitial ---------------------------------------------------------------

void AdManager::RequestBanner() {
    auto* ads = network();
    if (!ads) return;
    // The old banner is destroyed before its pointer is replaced, so a repeated request does not
    // leave two.
    if (bannerView) bannerView->destroy();
    bannerView = ads->createBanner(Banner_AD_ID, kBannerSize, monetization::AdPosition::Top);
    registerLogHandlers(*bannerView);
}

// Needs RequestBanner first; without a banner it does nothing.
void AdManager::ShowBannerAD() {
    if (bannerView) bannerView->load(testDeviceRequest());
}

void AdManager::destroyAds() {
    if (!bannerView) return;
    bannerView->destroy();
    bannerView.reset();
}

void AdManager::RequestInterstitial() {
    auto* ads = network();
    if (!ads) return;
    if (interstitial) interstitial->destroy();
    interstitial = ads->createInterstitial(Interstitial_AD_ID);
    // Attached before load, so an event raised while loading is already heard.
    registerLogHandlers(*interstitial);
    interstitial->load({});
}

// An ad that is not loaded yet is skipped, not waited for, so the caller can go on at once.
void AdManager::ShowInterstitialAd() {
    if (interstitial && interstitial->isLoaded()) interstitial->show();
}

void AdManager::ShowPartnerVideo() {
    auto* partner = world().platformService<monetization::PartnerAds>();
    if (partner && partner->isReady(video_ad)) partner->show();
}

void AdManager::HandleOnAdLoaded() { engine::logLine("HandleAdLoaded event received"); }
void AdManager::HandleOnAdFailedToLoad(const std::string& message) {
    engine::logLine("HandleFailedToReceiveAd event received with message: " + message);
}
void AdManager::HandleOnAdOpened() { engine::logLine("HandleAdOpened event received"); }
void AdManager::HandleOnAdClosed() { engine::logLine("HandleAdClosed event received"); }
void AdManager::HandleOnAdLeavingApplication() { engine::logLine("HandleAdLeavingApplication event received"); }

// ---- rewarded video ------------------------------------------------------------------------

void AdManager::GetRewardedAds() {
    // Keeps a second tap from replacing the ad under way. The closed and the failed handlers both
    // turn the buttons on again.
    setButtonsInteractable(false);
    RequestRewardBasedVideo();
}

void AdManager::RequestRewardBasedVideo() {
    auto* ads = network();
    if (!ads) {  // nothing can come: the buttons must not stay dead
        HandleRewardedAdFailedToLoad("no ad network");
        return;
    }
    if (rewardedAd) rewardedAd->destroy();
    rewardedAd = ads->createRewardedAd(Video_AD_ID);
    Diamonds = Gold = Mashawi = 0;
    // A new ad may pay again, so the marks of the one before are cleared with its amounts.
    paid_ = {};
    rewardedAd->load(testDeviceRequest());
    rewardedAd->handlers.loaded = handler(&AdManager::HandleRewardedAdLoaded);
    rewardedAd->handlers.closed = handler(&AdManager::HandleRewardedAdClosed);
    rewardedAd->handlers.failedToLoad =
        handler<const std::string&>(&AdManager::HandleRewardedAdFailedToLoad);
}

void AdManager::HandleRewardedAdLoaded() { ShowVideoRewardAd(); }

void AdManager::ShowVideoRewardAd() {
    if (!rewardedAd || !rewardedAd->isLoaded()) return;
    // Attached only once the ad is loaded and about to be shown; the closed handler takes it off
    // again.
    rewardedAd->handlers.userEarnedReward = handler(&AdManager::HandleUserEarnedReward);
    rewardedAd->show();
}

void AdManager::HandleUserEarnedReward() {
    engine::PrefStore& prefs = world().prefs();
    using namespace keys;
    // requestID selects one branch: 1 pays diamonds, 2 gold, 3 a grill step, and another value
    // pays nothing. If the earned event comes twice for one ad, the second finds its mark in paid_
    // set and credits nothing. The balance is read from the store at this moment, so changes made
    // while the video played are kept.
    if (!paid_.diamond && requestID == 1) {
        paid_.diamond = true;
        Diamonds = creditedBalance(read(prefs, TotalDiamonds), kDiamondReward);
        write(prefs, TotalDiamonds, Diamonds);
        monetization::RewardNotice::pop(world(), monetization::RewardNotice::Kind::Diamond);
    }
    if (!paid_.gold && requestID == 2) {
        paid_.gold = true;
        Gold = creditedBalance(read(prefs, TotalGameMoney), kGoldReward);
        write(prefs, TotalGameMoney, Gold);
        monetization::RewardNotice::pop(world(), monetization::RewardNotice::Kind::Gold);
    }
    if (!paid_.grillStep && requestID == 3) {
        paid_.grillStep = true;
        // The stored number is videos still needed, so a step is a credit of -1: 5 becomes 4.
        Mashawi = creditedBalance(read(prefs, MashawiRestUnlocked), -1);
        write(prefs, MashawiRestUnlocked, Mashawi);
        monetization::RewardNotice::pop(world(), monetization::RewardNotice::Kind::GrillStep);
    }
}

void AdManager::HandleRewardedAdClosed() {
    setButtonsInteractable(true);
    // No branch of HandleUserEarnedReward matches 0, so the next video pays only after requestID
    // is set again.
    requestID = 0;
    if (!rewardedAd) return;
    rewardedAd->handlers.userEarnedReward = {};
    rewardedAd->handlers.loaded = {};
    rewardedAd->handlers.closed = {};
}

// Also called directly when there is no ad network, so rewardedAd may be null here. The buttons
// and the notice come before that check because the player needs them in both cases.
void AdManager::HandleRewardedAdFailedToLoad(const std::string&) {
    setButtonsInteractable(true);
    text::TapNotice::say(world(), text::noVideo());  // the tap brought nothing: say so
    if (!rewardedAd) return;
    rewardedAd->handlers.loaded = {};
    rewardedAd->handlers.closed = {};
}

void AdManager::describe(engine::FieldVisitor& v) {
    v.field("App_ID", App_ID);
    v.field("store_id", store_id);
    v.field("video_ad", video_ad);
    v.field("requestID", requestID);
    v.field("Banner_AD_ID", Banner_AD_ID);
    v.field("Interstitial_AD_ID", Interstitial_AD_ID);
    v.field("Video_AD_ID", Video_AD_ID);
    v.field("Diamonds", Diamonds);
    v.field("Gold", Gold);
    v.field("Mashawi", Mashawi);
    v.field("showInterAd", showInterAd);
}
