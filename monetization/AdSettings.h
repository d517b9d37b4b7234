#pragma once
// The identifiers the ad networks issue for this game. They are settings of the build, not code:
// CMake cache values (FK_AD_APP_ID, FK_AD_BANNER_ID, FK_AD_INTERSTITIAL_ID, FK_AD_VIDEO_ID,
// FK_AD_TEST_DEVICE_ID, FK_AD_PARTNER_GAME_ID) that a release build sets from its own account;
// the defaults name no real account and only the desktop networks ever see them.
#include <string_view>

namespace adsettings {

std::string_view appId();
std::string_view bannerUnitId();
std::string_view interstitialUnitId();
std::string_view videoUnitId();
std::string_view testDeviceId();   // 32 hexadecimal digits
std::string_view partnerGameId();  // 7 digits

}  // namespace adsettings

namespace monetization {

// How the publisher caps full-screen ads (interstitials and the second network's videos), as a
// careful publisher sets them in each network's console. Rewarded videos, which the player asks
// for, are never capped.
struct FullScreenCaps {
    int freeLevels = 3;                 // none during a player's first level ends
    float freeSeconds = 600.0f;         // nor in the player's first minutes of play
    float minGapSeconds = 180.0f;       // between the start of one and the next
    float afterLevelEndSeconds = 4.0f;  // none sooner after a level end: the stars land first
};

}  // namespace monetization
