#include "monetization/AdSettings.h"

// The build passes every value (see the top CMakeLists.txt); these only keep a bare compile going.
#ifndef FK_AD_APP_ID
#define FK_AD_APP_ID "desktop-app"
#define FK_AD_BANNER_ID "desktop-banner"
#define FK_AD_INTERSTITIAL_ID "desktop-interstitial"
#define FK_AD_VIDEO_ID "desktop-rewarded-video"
#define FK_AD_TEST_DEVICE_ID "00000000000000000000000000000000"
#define FK_AD_PARTNER_GAME_ID "0000000"
#endif

namespace adsettings {

std::string_view appId() { return FK_AD_APP_ID; }
std::string_view bannerUnitId() { return FK_AD_BANNER_ID; }
std::string_view interstitialUnitId() { return FK_AD_INTERSTITIAL_ID; }
std::string_view videoUnitId() { return FK_AD_VIDEO_ID; }
std::string_view testDeviceId() { return FK_AD_TEST_DEVICE_ID; }
std::string_view partnerGameId() { return FK_AD_PARTNER_GAME_ID; }

}  // namespace adsettings
