#pragma once
// The game's advertising: banner, interstitial and rewarded video ads, and a second network's
// video. The ad networks come later; until then every operation is there and does nothing, and
// nothing that calls them depends on an ad being shown.
#include "engine/Component.h"

class AdManager : public engine::Behaviour<AdManager> {
public:
    static constexpr std::string_view kTypeName = "AdManager";

    // Creates the banner and loads it; the banner shows itself once loaded.
    void RequestBanner();
    void ShowBannerAD();
    // Prepares an interstitial; shows it only if it has finished loading.
    void RequestInterstitial();
    void ShowInterstitialAd();
    // Shows the second network's video if it has one ready.
    void ShowPartnerVideo();
};
