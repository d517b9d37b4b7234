#pragma once
// Every picture and sound clip of the world map and the restaurant menus, in one place (the art
// build draws them; docs/assets.md lists them). Pictures with words exist in Arabic and English:
// the scenes pick the variant of the stored language when they are built. The upgrade icons and
// side pictures that the menu components choose themselves live with them (upgrades/).
#include <string_view>

namespace menuart {

// The world map.
inline constexpr std::string_view kMapBackground = "Map/Background";
inline constexpr std::string_view kFalafelRest = "Map/FalafelRest";
inline constexpr std::string_view kMashawiRest = "Map/MashawiRest";
inline constexpr std::string_view kFalafelWindow = "Map/FalafelWindow";  // localized
inline constexpr std::string_view kMashawiWindow = "Map/MashawiWindow";  // localized
inline constexpr std::string_view kCountSlot = "Map/CountSlot";
inline constexpr std::string_view kLabelStrip = "Menu/LabelStrip";
inline constexpr std::string_view kFalafelSign = "Map/FalafelSign";      // localized
inline constexpr std::string_view kMashawiSign = "Map/MashawiSign";      // localized
inline constexpr std::string_view kMoneyBadge = "GUI/MoneyBadge";
inline constexpr std::string_view kDiamondBadge = "GUI/DiamondBadge";
inline constexpr std::string_view kCoinIcon = "Common/Coin";
inline constexpr std::string_view kDiamondIcon = "Common/Diamond";
inline constexpr std::string_view kLanguagePanel = "GUI/LanguagePanel";
// The shop's word pictures and free-reward buttons start Arabic; ChangeLang sets their language.
inline constexpr std::string_view kGoldWord = "IAP/GoldWord";
inline constexpr std::string_view kDiamondsWord = "IAP/DiamondsWord";
inline constexpr std::string_view kFreeCoins = "IAP/FreeCoins";
inline constexpr std::string_view kFreeDiamond = "IAP/FreeDiamond";

// Buttons with words (localized) and icon buttons.
inline constexpr std::string_view kButtonEnter = "GUI/ButtonEnter";
// A green word button without its word: a live label says it.
inline constexpr std::string_view kButtonGo = "GUI/ButtonGo";
inline constexpr std::string_view kButtonGoOrange = "GUI/ButtonGoOrange";
inline constexpr std::string_view kButtonBuy = "GUI/ButtonBuy";
inline constexpr std::string_view kButtonWatch = "GUI/ButtonWatch";
inline constexpr std::string_view kButtonLevels = "GUI/ButtonLevels";
inline constexpr std::string_view kButtonUpgrades = "GUI/ButtonUpgrades";
inline constexpr std::string_view kButtonUpgrade = "GUI/ButtonUpgrade";
inline constexpr std::string_view kButtonClose = "GUI/ButtonClose";
inline constexpr std::string_view kSettingsPanel = "GUI/SettingsPanel";
inline constexpr std::string_view kResetConfirm = "GUI/ResetConfirm";
inline constexpr std::string_view kButtonGoRed = "GUI/ButtonGoRed";
inline constexpr std::string_view kButtonGoBlue = "GUI/ButtonGoBlue";
inline constexpr std::string_view kButtonSettings = "GUI/ButtonSettings";
inline constexpr std::string_view kButtonMap = "GUI/ButtonMap";

// The restaurant menus.
inline constexpr std::string_view kMenuBackground = "Menu/Background";
inline constexpr std::string_view kLevelsPanel = "Menu/LevelsPanel";  // its title is a live label
inline constexpr std::string_view kUpgradesPanel = "Menu/UpgradesPanel";  // localized
inline constexpr std::string_view kLevelButton = "Levels/LevelButton";
inline constexpr std::string_view kLevelStar = "Levels/Star";
inline constexpr std::string_view kLevelStarEmpty = "Levels/StarEmpty";
inline constexpr std::string_view kLevelPadlock = "Levels/Padlock";
// The grill menu's own look (its pages carry their titles, localized).
inline constexpr std::string_view kMashawiMenuBackground = "Menu/MashawiBackground";
inline constexpr std::string_view kMashawiLevelsPanel = "Menu/MashawiLevelsPanel";
inline constexpr std::string_view kMashawiUpgradesPanel = "Menu/MashawiUpgradesPanel";
inline constexpr std::string_view kMashawiLevelButton = "Levels/MashawiLevelButton";
inline constexpr std::string_view kTabSelected = "Menu/TabSelected";
inline constexpr std::string_view kTabUnselected = "Menu/TabUnselected";
inline constexpr std::string_view kUpgradeButton = "Menu/UpgradeButton";
inline constexpr std::string_view kSidePanel = "Menu/SidePanel";
inline constexpr std::string_view kUpgradeGlow = "Menu/UpgradeGlow";
inline constexpr std::string_view kStarFull = "GUI/StarFull";
inline constexpr std::string_view kStarEmpty = "GUI/StarEmpty";
// The fixed icons of the three upgrades that the icon table leaves to the scene (localized).
inline constexpr std::string_view kChickPeaIcon = "HummusSprites/GUIChickPeaPrice";
inline constexpr std::string_view kMintIcon = "HummusSprites/GUIMintPrice";
inline constexpr std::string_view kSourIcon = "HummusSprites/GUISourPrice";

// Sound clips.
inline constexpr std::string_view kClick = "Click";
inline constexpr std::string_view kWhoosh = "Whoosh";
inline constexpr std::string_view kUpgradeSound = "Purchase";

}  // namespace menuart
