#include "monetization/AdManager.h"

// No ad network is wired in yet: each request and show is a no-op.
void AdManager::RequestBanner() {}
void AdManager::ShowBannerAD() {}
void AdManager::RequestInterstitial() {}
void AdManager::ShowInterstitialAd() {}
void AdManager::ShowPartnerVideo() {}
