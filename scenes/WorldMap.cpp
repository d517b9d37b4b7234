#include "scenes/WorldMap.h"

#include <vector>

#include "engine/Collider.h"
#include "engine/Particles.h"
#include "engine/Sprite.h"
#include "map/MainMenuDiamondsText.h"
#include "map/GrillLockLook.h"
#include "map/MainMenuMoney.h"
#include "map/OpenFalafelRest.h"
#include "map/UnlockRest.h"
#include "map/UnlockRestAdsWatched.h"
#include "map/buyRestaurants.h"
#include "monetization/AdArt.h"
#include "monetization/AdManager.h"
#include "scenes/CurrencyShop.h"
#include "scenes/MenuArt.h"
#include "scenes/ArabicLabels.h"
#include "scenes/MenuUi.h"
#include "scenes/RewardButtons.h"
#include "scenes/TutorialScenes.h"
#include "text/ChangeLang.h"
#include "text/Language.h"
#include "text/LocalizedLabel.h"
#include "text/LiveWords.h"
#include "core/BackgroundMusic.h"
#include "map/GameSettings.h"
#include "text/openSettings.h"
#include "text/settingsPanel.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using namespace menuui;

// The map's layout, in world units (y up): the map's own parts from the middle of the screen,
// the parts of a window, panel or badge from its middle.
// The two restaurants, side by side, their names over their roofs.
constexpr Vec2 kFalafelAt{-7.5f, -1.0f};
constexpr Vec2 kMashawiAt{7.5f, -1.0f};
constexpr Vec2 kRestaurantSize{7.8f, 6.6f};  // 520 x 440 pictures
constexpr Vec2 kSignSize{7.8f, 2.0f};   // 700 x 180 pictures
constexpr Vec2 kSignAt{0.0f, 4.1f};     // above the roof, from the restaurant's centre
constexpr Vec2 kLockBadgeAt{0.0f, 0.3f};
constexpr Vec2 kLockBadgeSize{4.8f, 1.6f};
// A restaurant's window in the middle of the screen, its close button in its upper right corner.
constexpr Vec2 kWindowSize{15.6f, 11.86f};   // 1000 x 760 pictures
constexpr Vec2 kWindowCloseAt{6.9f, 5.0f};
constexpr engine::Color kWindowDim{0.0f, 0.0f, 0.0f, 0.45f};
// The windows' button row: 615 px down their pictures, clear of the frame's inner border; the
// grill's buy and video buttons either side of its middle.
constexpr float kWindowButtonsY = -3.67f;
constexpr float kWindowButtonX = 3.2f;
// The videos still needed stand at (830, 520) of the window's 1000 x 760 pixels, on their slot.
constexpr Vec2 kAdsCountAt{kWindowSize.x * 0.33f, -kWindowSize.y * 0.184f};
constexpr float kAdsCountSize = 0.9f;
constexpr Vec2 kCountSlotSize{2.34f, 1.0f};  // 150 x 64, at the windows' scale
constexpr Vec2 kOpenTextAt{0.0f, -1.0f};
constexpr Vec2 kOpenTextSize{13.4f, 2.5f};
// The question before the grill's price is paid, over its window; its answers in a row.
constexpr Vec2 kBuyQuestionSize{24.0f, 6.4f};
constexpr float kBuyQuestionTextY = 1.3f;
constexpr float kBuyQuestionTextSize = 0.72f;
constexpr float kBuyAnswersY = -1.5f;
constexpr Vec2 kPurchaseSparksAt{0.0f, 1.0f};
// The totals in the upper left, each with its word under it; the free rewards in the lower left;
// the shop's "+" beside each total.
constexpr float kTotalsY = 8.9f;
constexpr float kGoldX = -14.4f;
constexpr float kDiamondsX = -8.6f;
constexpr Vec2 kBadgeSize{4.8f, 1.5f};       // 320 x 100; the number's slot right of centre
constexpr float kBadgeSlotX = 0.78f;
constexpr float kBadgeTextSize = 0.7f;
constexpr Vec2 kTotalWordAt{0.0f, -1.35f};
constexpr Vec2 kTotalWordSize{3.4f, 1.1f};
constexpr float kFreeRewardsY = -8.6f;
constexpr Vec2 kGoldPlusAt{-11.5f, kTotalsY};
constexpr Vec2 kDiamondsPlusAt{-5.7f, kTotalsY};
// The settings gear in the upper right, and the language panel it opens.
constexpr Vec2 kGearAt{16.3f, 8.5f};
constexpr engine::Color kPanelShade{0.0f, 0.0f, 0.0f, 0.55f};
constexpr Vec2 kLanguagePanelSize{14.4f, 10.9f};
constexpr float kLanguageButtonsY = -2.6f;
constexpr float kLanguageButtonX = 3.3f;  // Arabic on the left, English on the right
constexpr Vec2 kLanguageMarkSize{kWordButton.x + 1.0f, kWordButton.y + 1.0f};
constexpr Vec2 kLanguageCloseAt{6.3f, 4.5f};
// Its words stand in both languages, each in its own script: the Arabic on the ribbon, the
// English under it; each button names its language.
constexpr Vec2 kLanguageTitleAt{0.0f, 4.3f};
constexpr float kLanguageTitleSize = 0.9f;
constexpr Vec2 kLanguageAskAt{0.0f, 1.9f};
constexpr float kLanguageAskSize = 0.74f;
// The settings card: its rows one under the other, and the reset question over it. The card
// stands high enough to leave the save notice's strip along the bottom (y below -6.85 with the
// save bar over it) clear, so no row hides under a notice.
constexpr float kSettingsScale = 0.86f;
constexpr Vec2 kSettingsCardAt{0.0f, 1.41f};
constexpr Vec2 kSettingsCardSize{13.4f * kSettingsScale, 18.12f * kSettingsScale};  // 1100 x 1488 picture
constexpr Vec2 kSettingsRow{12.13f * kSettingsScale, 1.86f * kSettingsScale};        // 1030 x 150 pictures
constexpr float kFirstRowY = 6.15f * kSettingsScale;
constexpr float kRowStep = 1.95f * kSettingsScale;
constexpr Vec2 kSettingsCloseAt{6.1f * kSettingsScale, 8.15f * kSettingsScale};
constexpr Vec2 kResetConfirmSize{12.2f, 8.5f};
constexpr engine::Color kResetConfirmDim{0.0f, 0.0f, 0.0f, 0.4f};
constexpr float kResetAnswersY = -2.9f;
constexpr float kResetAnswerX = 3.0f;
// The panels' words: titles on the ribbons, a row's words over the line under them that says
// what the choice is for, the question's lines, the answers' words.
constexpr Vec2 kSettingsTitleAt{0.0f, 7.2f};
constexpr Vec2 kResetTitleAt{0.0f, 3.55f};
constexpr float kTitleSize = 0.8f;
constexpr float kRowWordsSize = 0.72f;
constexpr float kRowNoteSize = 0.62f;
constexpr float kRowWordsShift = 0.5f;  // a row without a switch: its words away from the icon
constexpr float kRowWordsY = 0.36f;  // with a note under them
constexpr float kRowNoteY = -0.4f;
constexpr float kResetLinesY = 1.2f;
constexpr float kResetLineStep = 0.85f;
constexpr float kResetLineSize = 0.62f;
constexpr float kAnswerWordsSize = 0.72f;
constexpr Vec2 kAnswerWordsAt{0.0f, 0.05f};

struct Sounds {
    engine::AudioSource* open;   // a window opens or closes
    engine::AudioSource* click;  // entering a restaurant, the buttons
};

// A restaurant on the map: a picture with a collider that opens its window (its first child,
// shut until then) in the middle of the screen.
OpenFalafelRest& restaurant(World& world, std::string name, Vec2 at, std::string_view picture,
                            const Sounds& sounds) {
    SceneObject& o = node(world, std::move(name), nullptr, at, kBackOrder + 10);
    o.addComponent<engine::SpriteRenderer>(std::string(picture), kRestaurantSize);
    o.addComponent<engine::BoxCollider>(kRestaurantSize);
    auto* rest = o.addComponent<OpenFalafelRest>();
    rest->button1sound = sounds.open;
    rest->button2sound = sounds.click;
    return *rest;
}

SceneObject& window(World& world, std::string name, OpenFalafelRest& rest, std::string_view picture) {
    SceneObject& w = localize(panel(world, std::move(name), &rest.object(), {}, kWindowOrder, picture, kWindowSize));
    w.setPosition({0.0f, 0.0f});
    rest.CloseWindow = w.ref();
    // The map dims behind an open window, so the window reads as the thing to answer.
    SceneObject& dim = image(world, std::string(rest.object().name) + "Dim", &w, {}, kWindowOrder - 1, "",
                             kScreen);
    dim.setPosition({0.0f, 0.0f});
    dim.getComponent<engine::Image>()->color = kWindowDim;
    // It also swallows presses: nothing under it (the free-reward buttons, the gear) reacts
    // while the window is open.
    dim.getComponent<engine::Image>()->raycastTarget = true;
    button(world, std::string(rest.object().name) + "Close", &w, kWindowCloseAt, kWindowOrder + 2,
           menuart::kButtonClose, kIconButton, &rest, &OpenFalafelRest::CloseUIWindow);
    return w;
}

// The restaurant's name, hung over its roof; its second child, after the window. A tap on the
// sign opens the restaurant too: the restaurant's collider reaches up over it.
void sign(World& world, OpenFalafelRest& rest, std::string_view picture) {
    SceneObject& words = node(world, rest.object().name + "Sign", &rest.object(), kSignAt, kBackOrder + 11);
    words.addComponent<engine::SpriteRenderer>(std::string(picture), kSignSize);
    localize(words);
    if (auto* collider = rest.object().getComponent<engine::BoxCollider>()) {
        const float bottom = -kRestaurantSize.y * 0.5f, top = kSignAt.y + kSignSize.y * 0.5f;
        collider->size.y = top - bottom;
        collider->offset.y = (top + bottom) * 0.5f;
    }
}

void buildFalafelWindow(World& world, OpenFalafelRest& rest) {
    SceneObject& w = window(world, "FalafelWindow", rest, menuart::kFalafelWindow);
    button(world, "GoToRest", &w, {0.0f, kWindowButtonsY}, kWindowOrder + 2,
           menuart::kButtonGo, kWordButton, &rest,
           &OpenFalafelRest::GoToRest);
    w.setActive(false);
}

// Before the grill's price is paid: the question over its window, with its price in words and
// its two answers; and what celebrates the purchase, the purchase sound and gold sparks bursting
// over the building.
void buildGrillBuyQuestion(World& world, SceneObject& window, SceneObject& building, buyRestaurants& buyer,
                           engine::AudioSource& click) {
    const Question q = question(world, &window,
                                {"GrillBuyConfirm", "GrillBuyQuestion", "ConfirmGrillBuy", "CancelGrillBuy",
                                 kBuyQuestionSize, kBuyQuestionTextY, kBuyQuestionTextSize, kBuyAnswersY,
                                 kWindowOrder + 20},
                                &buyer, &buyRestaurants::ConfirmBuy, &buyRestaurants::CancelBuy);
    auto* both = q.words.object().addComponent<text::LocalizedLabel>();
    both->english = "Buy the Grill House for " + std::to_string(buyRestaurants::kGoldPrice) + " gold and " +
                    std::to_string(buyRestaurants::kDiamondPrice) + " diamonds?";
    both->arabic = "هل تشتري مطعم المشاوي مقابل " + std::to_string(buyRestaurants::kGoldPrice) + " من الذهب و " +
                   std::to_string(buyRestaurants::kDiamondPrice) + " من الألماس؟";
    for (engine::Button* answer : {&q.yes, &q.no}) clickSound(answer->object(), click);
    buyer.Confirm = q.card.ref();
    buyer.purchaseSound = &sound(world, "GrillPurchaseSound", menuart::kUpgradeSound);

    SceneObject& sparks = node(world, "GrillPurchaseSparks", &building, kPurchaseSparksAt, kWindowOrder + 30);
    auto* burst = sparks.addComponent<engine::ParticleSystem>();
    burst->sprite = "Particles/Sparkle";
    burst->color = {1.0f, 0.86f, 0.3f, 1.0f};
    burst->rate = 0.0f;
    burst->burst = 40;
    burst->looping = false;
    burst->spread = 360.0f;
    burst->speed = 7.0f;
    burst->size = 1.3f;
    burst->gravity = 2.0f;
    burst->lifetime = 1.2f;
    burst->drawWithUi = true;
    buyer.Celebration = sparks.ref();
}

// The grill's window: enter once open; while locked, buy it or watch a video, with the videos
// still needed in the picture's slot.
buyRestaurants& buildMashawiWindow(World& world, OpenFalafelRest& rest, AdManager& ads, engine::AudioSource& click) {
    SceneObject& w = window(world, "MashawiWindow", rest, menuart::kMashawiWindow);
    auto* unlock = w.addComponent<UnlockRest>();
    unlock->LevelsButton = button(world, "GoToMashawiRest", &w, {0.0f, kWindowButtonsY}, kWindowOrder + 2,
                                  menuart::kButtonGo, kWordButton,
                                  &rest, &OpenFalafelRest::GoToMashawiRest)
                               .ref();
    SceneObject& buy = localize(image(world, "buyRestaurants", &w, {-kWindowButtonX, kWindowButtonsY}, kWindowOrder + 2,
                                      menuart::kButtonBuy, kWordButton));
    auto* buyer = buy.addComponent<buyRestaurants>();
    buy.addComponent<engine::Button>(kWordButton)->addClick(buyer, &buyRestaurants::buyMashawiRestaurant);
    clickSound(buy, click);
    unlock->BuyButton = buy.ref();
    buildGrillBuyQuestion(world, w, rest.object(), *buyer, click);
    SceneObject& watch = localize(image(world, "MashawiAds", &w, {kWindowButtonX, kWindowButtonsY}, kWindowOrder + 2,
                                        menuart::kButtonWatch, kWordButton));
    rewardButton(watch, kWordButton, ads, &AdManager::MashawiID);
    clickSound(watch, click);
    unlock->AdsButton = watch.ref();
    // The count stands on its own slot, so both go when the grill is open.
    engine::Text& count =
        label(world, "UnlockRestAdsWatched", &w, kAdsCountAt, kWindowOrder + 3, kAdsCountSize, kLightInk);
    image(world, "AdsCountSlot", &count.object(), {}, kWindowOrder + 2, menuart::kCountSlot, kCountSlotSize);
    count.object().addComponent<UnlockRestAdsWatched>()->Numbers = &count;
    unlock->AdsRemainingText = count.object().ref();
    w.setActive(false);
    return *buyer;
}

// A total in the top left: its badge with the number on its slot, shown by `Counter` through
// its field `number`, and its word under it.
template <class Counter>
Counter& total(World& world, std::string badgeName, std::string numberName, engine::Ref<engine::Text> Counter::*number,
               std::string wordName, float x, std::string_view badge, std::string_view word) {
    SceneObject& b = image(world, std::move(badgeName), nullptr, {x, kTotalsY}, kPageOrder, badge, kBadgeSize);
    engine::Text& text = label(world, std::move(numberName), &b, {kBadgeSlotX, 0.0f}, kPageOrder + 1,
                               kBadgeTextSize, kLightInk);
    auto* counter = text.object().addComponent<Counter>();
    counter->*number = &text;
    image(world, std::move(wordName), &b, kTotalWordAt, kPageOrder + 1, word, kTotalWordSize)
        .addComponent<ChangeLang>();
    return *counter;
}

// A free-reward button in the bottom left, under its total: a video that pays what `reward` picks.
void freeReward(World& world, std::string name, float x, std::string_view picture, AdManager& ads,
                void (AdManager::*reward)(), engine::AudioSource& click) {
    SceneObject& b = image(world, std::move(name), nullptr, {x, kFreeRewardsY}, kPageOrder, picture, kWordButton);
    b.addComponent<ChangeLang>();
    rewardButton(b, kWordButton, ads, reward);
    clickSound(b, click);
}

// Top left: gold and diamonds, each with its word; under them their free-reward buttons. The
// flights of coins and gems in and out of them are returned.
BalanceFlights buildTotals(World& world, AdManager& ads, engine::AudioSource& click) {
    auto& gold = total(world, "MoneyBadge", "MainMenuMoney", &MainMenuMoney::totalGameIncomeNum, "GText", kGoldX,
                       menuart::kMoneyBadge, menuart::kGoldWord);
    auto& diamonds = total(world, "DiamondBadge", "MainMenuDiamondsText", &MainMenuDiamondsText::DiamondsNum, "DText",
                           kDiamondsX, menuart::kDiamondBadge, menuart::kDiamondsWord);
    freeReward(world, "FreeCoins", kGoldX, menuart::kFreeCoins, ads, &AdManager::GoldID, click);
    freeReward(world, "FreeDiamond", kDiamondsX, menuart::kFreeDiamond, ads, &AdManager::DiamondID, click);
    const BalanceFlights flights = balanceFlights(world, *gold.object().parent(), *diamonds.object().parent());
    gold.flight = flights.gold;
    diamonds.flight = flights.diamonds;
    return flights;
}

// Bold words over a word-less picture, in the stored language, following every new choice.
engine::Text& panelWords(World& world, std::string name, SceneObject& on, Vec2 at, int order, float size,
                         engine::Color ink, std::string_view english, std::string_view arabic) {
    engine::Text& t = label(world, std::move(name), &on, at, order, size, ink);
    t.font = "fonts/DejaVuSans-Bold.ttf";
    auto* both = t.object().addComponent<text::LocalizedLabel>();
    both->english = english;
    both->arabic = arabic;
    return t;
}

// Words that stand in their own script whatever the choice (the Arabic ones shaped once).
engine::Text& fixedWords(World& world, std::string name, SceneObject& on, Vec2 at, int order, float size,
                         engine::Color ink, std::string_view words, bool arabic) {
    engine::Text& t = label(world, std::move(name), &on, at, order, size, ink);
    t.font = "fonts/DejaVuSans-Bold.ttf";
    t.setText(arabic ? text::liveWords("Arabic", {}, words) : std::string(words));
    return t;
}

// The language panel over everything, and the settings object (top right) that reopens it.
SceneObject& buildSettingsMenu(World& world, SceneObject& languagePanel, engine::AudioSource& click);

void buildLanguageChoice(World& world, engine::AudioSource& click) {
    SceneObject& shade = panel(world, "settingsPanel", nullptr, {}, kPanelOrder, "", kScreen);
    shade.getComponent<engine::Image>()->color = kPanelShade;
    auto* settings = shade.addComponent<settingsPanel>();
    settings->SettPanel = shade.ref();
    SceneObject& card = panel(world, "LanguagePanel", &shade, {}, kPanelOrder + 1,
                              menuart::kLanguagePanel, kLanguagePanelSize);
    SceneObject& arabic = button(world, "SetArabicLanguage", &card, {-kLanguageButtonX, kLanguageButtonsY}, kPanelOrder + 2,
           menuart::kButtonGo, kWordButton, settings, &settingsPanel::SetArabicLanguage);
    SceneObject& english = button(world, "SetEnglishLanguage", &card, {kLanguageButtonX, kLanguageButtonsY}, kPanelOrder + 2,
           menuart::kButtonGoBlue, kWordButton, settings, &settingsPanel::SetEnglishLanguage);
    fixedWords(world, "LanguageTitle", card, kLanguageTitleAt, kPanelOrder + 2, kLanguageTitleSize, kLightInk, "اختر اللغة", true);
    fixedWords(world, "Words", card, kLanguageAskAt, kPanelOrder + 2, kLanguageAskSize, kDarkInk,
               "Choose your language", false);
    fixedWords(world, "Words", arabic, kAnswerWordsAt, kPanelOrder + 3, kAnswerWordsSize, kLightInk, "العربية", true);
    fixedWords(world, "Words", english, kAnswerWordsAt, kPanelOrder + 3, kAnswerWordsSize, kLightInk, "English", false);
    // The chosen language's button stands on a glow, marked the moment it is pressed.
    settings->ArabicMark = image(world, "ArabicMark", &arabic, {}, kPanelOrder + 1, menuart::kUpgradeGlow,
                                 kLanguageMarkSize).ref();
    settings->EnglishMark = image(world, "EnglishMark", &english, {}, kPanelOrder + 1, menuart::kUpgradeGlow,
                                  kLanguageMarkSize).ref();
    SceneObject& close = button(world, "CloseLangWin", &card, kLanguageCloseAt, kPanelOrder + 2, menuart::kButtonClose,
           kIconButton, settings, &settingsPanel::CloseLangWin);
    for (SceneObject* b : {&arabic, &english, &close}) clickSound(*b, click);

    SceneObject& gear = node(world, "openSettings", nullptr, kGearAt, kPageOrder);
    gear.addComponent<engine::SpriteRenderer>(std::string(menuart::kButtonSettings), kIconButton);
    gear.addComponent<engine::BoxCollider>(kIconButton);
    auto* opener = gear.addComponent<openSettings>();
    opener->SettPanel = shade.ref();
    opener->SettingsMenu = buildSettingsMenu(world, shade, click).ref();
}

// The settings menu under the language panel (which it opens): a card of rows, and the reset
// confirmation over it.
SceneObject& buildSettingsMenu(World& world, SceneObject& languagePanel, engine::AudioSource& click) {
    constexpr int o = kPanelOrder - 9;  // over the map's tutorial hint, under the language panel
    SceneObject& shade = panel(world, "SettingsMenu", nullptr, {}, o, "", kScreen);
    shade.getComponent<engine::Image>()->color = kPanelShade;
    auto* settings = shade.addComponent<GameSettings>();
    settings->LanguagePanel = languagePanel.ref();
    SceneObject& card = panel(world, "SettingsCard", &shade, kSettingsCardAt, o + 1, menuart::kSettingsPanel,
                              kSettingsCardSize);
    panelWords(world, "SettingsTitle", card, kSettingsTitleAt, o + 2, kTitleSize, kLightInk, "Settings", "الإعدادات");
    struct Words {
        const char* english;
        const char* arabic;
    };
    struct Row {
        const char* name;
        engine::Ref<engine::Image> GameSettings::*field;
        void (GameSettings::*handler)();
        Words words;
        Words note = {nullptr, nullptr};  // what the choice is for, when it says
        bool toggles = false;                 // a switch stands at its end
    };
    const Row rows[] = {
        {"SoundToggle", &GameSettings::SoundRow, &GameSettings::ToggleSound, {"Sound", "الصوت"}, {}, true},
        {"MusicToggle", &GameSettings::MusicRow, &GameSettings::ToggleMusic, {"Music", "الموسيقى"}, {}, true},
        {"FullscreenToggle", &GameSettings::FullscreenRow, &GameSettings::ToggleFullscreen,
         {"Full screen", "ملء الشاشة"}, {}, true},
        // More time for whoever needs it: customers wait and the clock runs half as long again.
        {"RelaxedToggle", &GameSettings::RelaxedRow, &GameSettings::ToggleRelaxed, {"Relaxed", "وضع مريح"},
         {"More time to serve", "وقت أطول للخدمة"}, true},
        {"LanguageButton", &GameSettings::LanguageRow, &GameSettings::OpenLanguage,
         {"Language: English", "اللغة: العربية"}},
        // The progress as a file, to keep safe or to carry to another device, and back.
        {"ExportProgress", &GameSettings::ExportRow, &GameSettings::ExportProgress, {"Export progress", "تصدير التقدم"},
         {"A copy in a file", "نسخة في ملف"}},
        {"ImportProgress", &GameSettings::ImportRow, &GameSettings::ImportProgress, {"Import progress", "استيراد التقدم"},
         {"From a progress file", "من ملف تقدم"}},
        {"ResetProgress", &GameSettings::ResetRow, &GameSettings::AskReset, {"Reset progress", "مسح التقدم"}}};
    float y = kFirstRowY;
    for (const Row& r : rows) {
        SceneObject& b = button(world, r.name, &card, {0.0f, y}, o + 2, "", kSettingsRow, settings, r.handler);
        settings->*r.field = b.getComponent<engine::Image>();
        clickSound(b, click);
        const bool noted = r.note.english != nullptr;
        const float shift = r.toggles ? 0.0f : kRowWordsShift;
        std::vector<engine::Text*> words{&panelWords(world, "Words", b, {0.0f, noted ? kRowWordsY : 0.0f}, o + 3,
                                                     kRowWordsSize, kDarkInk, r.words.english, r.words.arabic)};
        if (noted) {
            words.push_back(&panelWords(world, "Note", b, {0.0f, kRowNoteY}, o + 3, kRowNoteSize, kDarkInk,
                                        r.note.english, r.note.arabic));
            words.back()->font = "fonts/DejaVuSans.ttf";
        }
        for (engine::Text* t : words) t->object().getComponent<text::LocalizedLabel>()->toReadingEnd = shift;
        y -= kRowStep;
    }
    clickSound(button(world, "CloseSettings", &card, kSettingsCloseAt, o + 3, menuart::kButtonClose,
                      kIconButton, settings, &GameSettings::CloseSettings),
               click);
    settings->update();  // the rows' pictures before the first frame draws them

    SceneObject& confirm = panel(world, "ResetConfirm", &shade, {}, o + 10, menuart::kResetConfirm, kResetConfirmSize);
    panelWords(world, "ResetTitle", confirm, kResetTitleAt, o + 11, kTitleSize, kLightInk, "Reset progress?", "مسح التقدم؟");
    // One label a line, so the Arabic lines keep their order.
    const Words lines[] = {{"All levels, gold, diamonds", "ستضيع كل المستويات والذهب"},
                           {"and upgrades will be lost.", "والألماس والتحسينات."},
                           {"This cannot be undone.", "لا يمكن التراجع."}};
    for (int i = 0; i < static_cast<int>(std::size(lines)); ++i)
        panelWords(world, "Words", confirm, {0.0f, kResetLinesY - kResetLineStep * static_cast<float>(i)}, o + 11,
                   kResetLineSize, kDarkInk, lines[i].english, lines[i].arabic)
            .font = "fonts/DejaVuSans.ttf";
    // The settings dim behind the question and take no press: only its two answers do.
    panel(world, "ResetConfirmDim", &confirm, {}, o + 9, "", kScreen).getComponent<engine::Image>()->color =
        kResetConfirmDim;
    SceneObject& yes = button(world, "ConfirmReset", &confirm, {-kResetAnswerX, kResetAnswersY}, o + 11,
                              menuart::kButtonGoRed, kWordButton, settings, &GameSettings::ConfirmReset);
    SceneObject& no = button(world, "CancelReset", &confirm, {kResetAnswerX, kResetAnswersY}, o + 11,
                             menuart::kButtonGo, kWordButton, settings, &GameSettings::CancelReset);
    panelWords(world, "Words", yes, kAnswerWordsAt, o + 12, kAnswerWordsSize, kLightInk, "Reset", "امسح");
    panelWords(world, "Words", no, kAnswerWordsAt, o + 12, kAnswerWordsSize, kLightInk, "Cancel", "إلغاء");
    for (SceneObject* answer : {&yes, &no}) clickSound(*answer, click);
    confirm.setActive(false);
    shade.setActive(false);
    settings->ResetConfirm = confirm.ref();
    return shade;
}

// While the grill is locked it says so on the map, with its price; once open, its window's words
// about the lock give way to a welcome.
void buildGrillLockLook(World& world, OpenFalafelRest& mashawi) {
    auto* look = mashawi.object().addComponent<GrillLockLook>();
    SceneObject& badge = node(world, "MashawiLockBadge", &mashawi.object(), kLockBadgeAt, kBackOrder + 12);
    badge.addComponent<engine::SpriteRenderer>("Map/GrillLocked", kLockBadgeSize);
    localize(badge);
    look->whileLocked.push_back(badge.ref());
    for (const char* words : {"MashawiText", "MashawiText1", "MashawiText2"})
        if (SceneObject* o = world.findAny(words)) look->whileLocked.push_back(o->ref());
    if (SceneObject* window = world.findAny("MashawiWindow")) {
        SceneObject& open = localize(image(world, "MashawiOpenText", window, kOpenTextAt, kWindowOrder + 3,
                                           "Map/GrillOpen", kOpenTextSize));
        open.setActive(false);
        look->whenOpen.push_back(open.ref());
    }
}

}  // namespace

void buildWorldMap(World& world) {
    node(world, "BG", nullptr, {}, kBackOrder)
        .addComponent<engine::SpriteRenderer>(std::string(menuart::kMapBackground), kScreen);
    world.createObject("BackgroundMusic").addComponent<BackgroundMusic>(BackgroundMusic::kMap);
    auto* ads = world.createObject("AdManager").addComponent<AdManager>();
    const Sounds sounds{&sound(world, "button1sound", menuart::kWhoosh),
                        &sound(world, "button2sound", menuart::kClick)};

    OpenFalafelRest& falafel = restaurant(world, "FalafelRest", kFalafelAt,
                                          menuart::kFalafelRest, sounds);
    OpenFalafelRest& mashawi = restaurant(world, "MashawiRest", kMashawiAt,
                                          menuart::kMashawiRest, sounds);
    falafel.rest2Panel = mashawi.object().ref();
    mashawi.rest1Panel = falafel.object().ref();
    buildFalafelWindow(world, falafel);
    buyRestaurants& buyer = buildMashawiWindow(world, mashawi, *ads, *sounds.click);
    sign(world, falafel, menuart::kFalafelSign);
    sign(world, mashawi, menuart::kMashawiSign);

    const BalanceFlights flights = buildTotals(world, *ads, *sounds.click);
    buyer.goldFlight = flights.gold;
    buyer.diamondFlight = flights.diamonds;
    buildLanguageChoice(world, *sounds.click);
    buildCurrencyShop(world, *sounds.open, *sounds.click, kGoldPlusAt, kDiamondsPlusAt, flights);
    addMapLabels(world);
    buildGrillLockLook(world, mashawi);
    buildWorldTutorial(world);
}

}  // namespace scenes
