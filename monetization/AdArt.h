#pragma once
// The pictures of the ads the desktop networks show and of the shop (the art build draws them;
// docs/assets.md lists them). Those with words are localized ("En" variants).
#include <string_view>

namespace adart {

inline constexpr std::string_view kInterstitial = "Ads/Interstitial";  // localized
inline constexpr std::string_view kVideo = "Ads/Video";                // localized
inline constexpr std::string_view kVideoDone = "Ads/VideoDone";        // localized
inline constexpr std::string_view kBanner = "Ads/Banner";              // localized
inline constexpr std::string_view kBadge = "Ads/Badge";                // localized
inline constexpr std::string_view kClose = "GUI/ButtonClose";
inline constexpr std::string_view kRewardDiamond = "Ads/RewardDiamond";
inline constexpr std::string_view kRewardGold = "Ads/RewardGold";
inline constexpr std::string_view kRewardGrillStep = "Ads/RewardGrillStep";

inline constexpr std::string_view kPurchaseDialog = "IAP/PurchaseDialog";  // localized
inline constexpr std::string_view kButtonConfirm = "IAP/ButtonConfirm";    // localized
inline constexpr std::string_view kButtonCancel = "IAP/ButtonCancel";      // localized

}  // namespace adart
