#pragma once
// The currency shop's word pictures and its free-reward buttons, in the chosen language.
#include <array>

#include "text/LocalizedImage.h"

class ChangeLang : public text::LocalizedImage<ChangeLang> {
public:
    static constexpr std::string_view kTypeName = "ChangeLang";
    static constexpr std::array<text::TranslatedImage, 4> kTable{{
        {"FreeCoins", "IAP/FreeCoins", "IAP/EnFreeCoins"},
        {"GText", "IAP/GoldWord", "IAP/EnGoldWord"},
        {"FreeDiamond", "IAP/FreeDiamond", "IAP/EnFreeDiamond"},
        {"DText", "IAP/DiamondsWord", "IAP/EnDiamondsWord"},
    }};
};
