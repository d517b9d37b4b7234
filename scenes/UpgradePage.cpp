#include "scenes/UpgradePage.h"

#include <algorithm>

#include "core/ProgressKeys.h"
#include "results/StarPop.h"
#include "scenes/MenuArt.h"
#include "text/Language.h"
#include "text/TextFixer.h"
#include "upgrades/ChangeStarts.h"
#include "upgrades/UpgradeBuyInfo.h"
#include "upgrades/UpgradeHighlight.h"
#include "upgrades/UpgradeLockBadge.h"
#include "upgrades/UpgradePaysFrom.h"
#include "upgrades/UpgradePictures.h"
#include "upgrades/UpgradeSideStars.h"
#include "upgrades/UpgradeSideNumbers.h"
#include "upgrades/UpgradeSideWords.h"
#include "scenes/UpgradeSideValues.h"
#include "upgrades/UpgradesSwitcher.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using namespace menuui;

// The page's layout, in world units (y up), for English; Arabic mirrors the x positions.
// A button is a wide card read in the player's direction: its icon first with its three stars
// over the icon's foot, then its caption (up to two lines, wrapped at its width). Three columns
// and six rows fill the panel beside the side picture, so that the captions read on a phone.
constexpr Vec2 kUpgradeButtonSize{6.2f, 1.9f};  // 620 x 190 pictures
constexpr Vec2 kUpgradeIconAt{-2.1f, 0.15f};
constexpr Vec2 kUpgradeIconSize{1.6f, 1.6f};
constexpr Vec2 kUpgradeStarsAt{-2.1f, -0.66f};
constexpr float kUpgradeStarsGap = 0.46f;
constexpr Vec2 kUpgradeStarSize{0.42f, 0.42f};
constexpr Vec2 kCaptionAt{1.0f, 0.0f};
constexpr float kCaptionSize = 0.62f;
constexpr float kCaptionWidth = 4.0f;
constexpr Vec2 kUpgradeCell{6.35f, 2.0f};
constexpr int kUpgradeColumns = 3;
constexpr float kMiddleColumn = 1.0f;  // the grid's columns stand around the panel's middle
constexpr int kUpgradeRows = 6;  // the page's room; a panel with fewer rows stands in its middle
constexpr Vec2 kSideAt{-9.9f, -0.6f};
constexpr Vec2 kSideSize{7.0f, 9.85f};  // 640 x 900 pictures
// The side picture's stars, in the gap its art leaves under the illustration.
constexpr float kSideStarsY = -0.77f;
constexpr float kSideStarsGap = 1.31f;
constexpr Vec2 kSideStarSize{1.0f, 1.0f};
// The selected upgrade's words over its picture: its title on the ribbon at the top (up to two
// lines), and under the stars what it changes.
constexpr Vec2 kSideTitleAt{0.0f, 3.97f};
constexpr float kSideTitleWidth = 5.5f;
constexpr Vec2 kSideEffectAt{0.0f, -2.02f};
constexpr float kSideEffectWidth = 6.3f;
constexpr float kSideWordsSize = 0.62f;
// The numbers in the card's boxes: the change now -> next on the reading side first (a box
// with a unit icon has its number right of it), and the step's cost under it, or the word of a
// fully bought upgrade on its ribbon.
constexpr float kSideChangeY = -3.41f;
constexpr float kSideFromX = -1.36f, kSideToX = 1.93f;  // English; Arabic reads from the right box
constexpr float kSideCostY = -4.44f;
constexpr float kSideGoldX = -1.45f, kSideDiamondsX = 1.37f;  // left edges, right of their icons
constexpr Vec2 kPickHintAt{0.0f, 0.6f};
constexpr float kPickHintSize = 0.5f;
constexpr Vec2 kPanelsAt{4.1f, 3.35f};   // centre of the top row of a full panel's buttons
// The tabs over the panels, the kitchen's on the reading side.
constexpr float kTabsY = 5.1f;
constexpr float kTabX = 2.4f;
constexpr Vec2 kTabSize{4.4f, 1.6f};
constexpr Vec2 kGlowSize{6.8f, 2.5f};  // 680 x 250 picture: its rim shows around a 6.2 x 1.9 button
constexpr Vec2 kBuyAt{-9.9f, -7.3f};
constexpr Vec2 kBuySize{5.6f, 1.9f};  // the word above, the price under it
constexpr float kPriceY = -0.42f;
constexpr float kGoldOnlyShift = 0.95f;  // centres the gold price when no diamonds are asked
constexpr Vec2 kGoldIconAt{-1.75f, 0.0f};
constexpr Vec2 kGoldPriceAt{-0.75f, 0.0f};
constexpr Vec2 kDiamondIconAt{0.65f, 0.0f};
constexpr Vec2 kDiamondPriceAt{1.4f, 0.0f};
constexpr Vec2 kPriceIconSize{0.6f, 0.6f};
constexpr float kPriceSize = 0.62f;
// A locked button's badge stands in its caption's place (the icon still shows what it is).
constexpr Vec2 kLockBadgeAt = kCaptionAt;
constexpr Vec2 kLockBadgeSize{4.1f, 1.6f};
constexpr Vec2 kLockTextAt{0.0f, 0.0f};
constexpr float kLockTextSize = 0.62f;
constexpr Vec2 kPaysFromAt{0.0f, 0.9f};  // over the lower part of the side picture's image
constexpr Vec2 kPaysFromSize{6.4f, 0.95f};
constexpr float kPaysFromTextSize = 0.62f;
constexpr engine::Color kLockBadgeBack{0.23f, 0.14f, 0.09f, 0.85f};
constexpr engine::Color kLockBadgeFill{0.23f, 0.14f, 0.09f, 1.0f};

// The page reads in the player's direction: in Arabic the side picture and its buy button stand
// on the right, the grid and its tabs start from the right.
float mirrorX(const std::string& language) { return text::isEnglish(language) ? 1.0f : -1.0f; }
Vec2 mirrored(const std::string& language, Vec2 at) { return {at.x * mirrorX(language), at.y}; }

// A live label's words in the chosen language; the Arabic ones are joined and wrapped by a
// TextFixer.
void say(engine::Text& label, const std::string& language, const std::string& english, const std::string& arabic) {
    if (text::isEnglish(language)) label.setText(english);
    else label.object().addComponent<TextFixer>()->EnterText = arabic;
}

// The restaurant panel holds the upgrades that raise tips, patience and level time; the kitchen
// panel the places and prices.
bool onRestaurantPanel(const upgrades::RestaurantUpgrades& book, std::string_view upgrade) {
    const upgrades::UpgradeRule* rule = book.find(upgrade);
    if (!rule) return false;
    for (const auto& step : rule->steps) {
        if (!step) continue;
        const upgrades::Effect e = step->effect;
        return e == upgrades::Effect::Tips || e == upgrades::Effect::Patience ||
               e == upgrades::Effect::LevelTime;
    }
    return false;
}

// A buy button: its word (scenes/ArabicLabels.cpp) above the price of the selected step.
SceneObject& buyButton(World& world, std::string name, SceneObject& page, const UpgradePageConfig& config,
                       const std::string& language) {
    SceneObject& b = image(world, std::move(name), &page, mirrored(language, kBuyAt), kPageOrder + 3,
                           menuart::kButtonGo, kBuySize);
    auto* info = b.addComponent<UpgradeBuyInfo>();
    info->Upgrades = config.book;
    info->Ink = kLightInk;
    info->GoldOnlyShift = kGoldOnlyShift;
    SceneObject& price = node(world, "Price", &b, {0.0f, kPriceY}, kPageOrder + 4);
    image(world, "GoldIcon", &price, kGoldIconAt, kPageOrder + 4, menuart::kCoinIcon, kPriceIconSize);
    info->GoldText = &label(world, "GoldPrice", &price, kGoldPriceAt, kPageOrder + 5, kPriceSize, kLightInk);
    SceneObject& diamonds = node(world, "DiamondPart", &price, {0.0f, 0.0f}, kPageOrder + 4);
    image(world, "DiamondIcon", &diamonds, kDiamondIconAt, kPageOrder + 4, menuart::kDiamondIcon, kPriceIconSize);
    info->DiamondText = &label(world, "DiamondPrice", &diamonds, kDiamondPriceAt, kPageOrder + 5, kPriceSize, kLightInk);
    info->Price = price.ref();
    info->DiamondPart = diamonds.ref();
    price.setActive(false);
    return b;
}

// The selected upgrade's stars under the side picture (its children, so they hide with it), and
// the hint in its empty frame while nothing is selected.
void sideStars(World& world, SceneObject& side, const UpgradePageConfig& config, const std::string& language) {
    auto* stars = side.addComponent<UpgradeSideStars>();
    stars->Upgrades = config.book;
    stars->unPopulated = std::string(menuart::kStarEmpty);
    stars->Populated = std::string(menuart::kStarFull);
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = image(world, "SideStar" + std::to_string(i + 1), &side,
                                  {mirrorX(language) * kSideStarsGap * static_cast<float>(i - 1), kSideStarsY},
                                  kPageOrder + 3,
                                  menuart::kStarEmpty, kSideStarSize);
        star.addComponent<StarPop>();
        star.setActive(false);
        stars->Stars[static_cast<size_t>(i)] = star.ref();
    }
    engine::Text& hint = label(world, "PickUpgradeHint", &side, kPickHintAt, kPageOrder + 3, kPickHintSize, kDarkInk);
    if (!text::isEnglish(language)) hint.font = "fonts/DejaVuSans-Bold.ttf";
    say(hint, language, "Choose an upgrade", "اختر تطويرًا");
    stars->Hint = hint.object().ref();
}

// The words of every upgrade of the page over the side picture, each upgrade's in a group of its
// own that shows while it is selected.
void sideWords(World& world, SceneObject& side, const UpgradePageConfig& config, const std::string& language) {
    auto* words = side.addComponent<UpgradeSideWords>();
    words->Upgrades = config.book;
    for (const upgrades::UpgradeRule& rule : config.book->rules) {
        const upgrades::UpgradeCaption* title = upgrades::upgradeCaption(rule.name());
        const upgrades::UpgradeWords* effect = upgrades::upgradeEffectLine(*config.book, rule.name());
        if (!title || !effect) continue;
        SceneObject& group = node(world, std::string(rule.name()) + "Words", &side, {}, kPageOrder + 3);
        engine::Text& t = label(world, "SideTitle", &group, kSideTitleAt, kPageOrder + 4, kSideWordsSize, kLightInk);
        t.font = "fonts/DejaVuSans-Bold.ttf";
        t.width = kSideTitleWidth;
        say(t, language, std::string(title->english), std::string(title->arabic));
        engine::Text& e = label(world, "SideEffect", &group, kSideEffectAt, kPageOrder + 3, kSideWordsSize, kDarkInk);
        e.width = kSideEffectWidth;
        say(e, language, std::string(effect->english), std::string(effect->arabic));
        group.setActive(false);
        words->Names.emplace_back(rule.name());
        words->Groups.push_back(group.ref());
    }
}

// The selected upgrade's numbers over the side picture's boxes.
void sideNumbers(World& world, SceneObject& side, const UpgradePageConfig& config, const std::string& language) {
    auto* numbers = side.addComponent<UpgradeSideNumbers>();
    numbers->Upgrades = config.book;
    numbers->ValuesOf = &upgradeSideValues;
    SceneObject& change = node(world, "SideChange", &side, {}, kPageOrder + 3);
    const bool english = text::isEnglish(language);
    numbers->From = &label(world, "SideFrom", &change, {english ? kSideFromX : kSideToX, kSideChangeY},
                           kPageOrder + 4, kSideWordsSize, kDarkInk);
    numbers->To = &label(world, "SideTo", &change, {english ? kSideToX : kSideFromX, kSideChangeY}, kPageOrder + 4,
                         kSideWordsSize, kDarkInk);
    numbers->Gold = &label(world, "SideGold", &change, {kSideGoldX, kSideCostY}, kPageOrder + 4, kSideWordsSize,
                           kDarkInk);
    numbers->Diamonds = &label(world, "SideDiamonds", &change, {kSideDiamondsX, kSideCostY}, kPageOrder + 4,
                               kSideWordsSize, kDarkInk);
    numbers->Gold->align = engine::TextAlign::Left;
    numbers->Diamonds->align = engine::TextAlign::Left;
    change.setActive(false);
    numbers->Change = change.ref();
    engine::Text& max = label(world, "SideMax", &side, {0.0f, kSideChangeY}, kPageOrder + 4, kSideWordsSize, kLightInk);
    max.font = "fonts/DejaVuSans-Bold.ttf";
    say(max, language, "Max level", "الحد الأقصى");
    max.object().setActive(false);
    numbers->Max = max.object().ref();
}

// Over the side picture, for an upgrade sold before its food is served: from which level it pays.
void paysFrom(World& world, SceneObject& side, const UpgradePageConfig& config) {
    if (config.servedFrom.empty()) return;
    auto* pays = side.addComponent<UpgradePaysFrom>();
    pays->Restaurant = std::string(config.restaurant);
    pays->SelectionKey = std::string(config.book->selection.name);
    pays->ServedFrom = config.servedFrom;
    SceneObject& pill = image(world, "PaysFrom", &side, kPaysFromAt, kPageOrder + 5, "", kPaysFromSize);
    pill.getComponent<engine::Image>()->color = kLockBadgeBack;
    // The words on the pill's own object, which shows and hides with them.
    auto* words = pill.addComponent<engine::Text>(std::string(), kPaysFromTextSize);
    words->color = kLightInk;
    pays->Label = words;
    pill.setActive(false);
}

// The badge of a locked upgrade: the level it opens at, in the chosen language.
void lockBadge(World& world, SceneObject& button, int opensAt, const std::string& language) {
    SceneObject& badge = image(world, "OpensAt", &button, mirrored(language, kLockBadgeAt), kPageOrder + 6, "",
                               kLockBadgeSize);
    badge.getComponent<engine::Image>()->color = kLockBadgeFill;
    engine::Text& text = label(world, "OpensAtLevel", &badge, kLockTextAt, kPageOrder + 7, kLockTextSize, kLightInk);
    say(text, language, "Level " + std::to_string(opensAt), "المرحلة " + std::to_string(opensAt));
    auto* lock = button.addComponent<UpgradeLockBadge>();
    lock->Badge = badge.ref();
    lock->openFrom = opensAt;
}

// A tab; its word is a live label (scenes/ArabicLabels.cpp).
SceneObject& tab(World& world, std::string name, SceneObject& switcher, float x, std::string_view sprite,
                 UpgradesSwitcher& target, void (UpgradesSwitcher::*handler)()) {
    return button(world, std::move(name), &switcher, {x, 0.0f}, kPageOrder + 3, sprite, kTabSize, &target,
                  handler);
}

}  // namespace

UpgradePageParts buildUpgradePageFrame(World& world, SceneObject& page, const std::string& language,
                                       const UpgradePageConfig& config, std::string_view sidePanelName) {
    UpgradePageParts parts{};
    parts.world = &world;
    parts.page = &page;
    parts.config = &config;
    parts.language = language;
    parts.click = &sound(world, "UpgradeClick", menuart::kClick);
    parts.bought = &sound(world, "upgradeSound", menuart::kUpgradeSound);
    parts.sidePicture = &image(world, std::string(sidePanelName), &page, mirrored(language, kSideAt), kPageOrder + 2,
                               menuart::kSidePanel, kSideSize);
    sideStars(world, *parts.sidePicture, config, language);
    sideWords(world, *parts.sidePicture, config, language);
    sideNumbers(world, *parts.sidePicture, config, language);
    paysFrom(world, *parts.sidePicture, config);
    parts.buyButtons[0] = &buyButton(world, "KitButton", page, config, language);
    parts.buyButtons[1] = &buyButton(world, "RestButton", page, config, language);
    parts.kitchen = &node(world, "KitchenPanel", &page, mirrored(language, kPanelsAt), kPageOrder + 2);
    parts.rest = &node(world, "RestPanel", &page, mirrored(language, kPanelsAt), kPageOrder + 2);
    return parts;
}

SceneObject& upgradeButton(UpgradePageParts& parts, std::string_view upgrade, int opensAt) {
    World& world = *parts.world;
    const bool rest = onRestaurantPanel(*parts.config->book, upgrade);
    SceneObject& panelObject = rest ? *parts.rest : *parts.kitchen;
    const int slot = panelObject.childCount();
    const Vec2 at{mirrorX(parts.language) * kUpgradeCell.x * (static_cast<float>(slot % kUpgradeColumns) - kMiddleColumn),
                  -kUpgradeCell.y * static_cast<float>(slot / kUpgradeColumns)};
    SceneObject& b = image(world, std::string(upgrade), &panelObject, at, kPageOrder + 3,
                           menuart::kUpgradeButton, kUpgradeButtonSize);
    // A star bought pops in.
    for (int i = 0; i < 3; ++i)
        image(world, "Star" + std::to_string(i + 1), &b,
              mirrored(parts.language,
                       {kUpgradeStarsAt.x + kUpgradeStarsGap * static_cast<float>(i - 1), kUpgradeStarsAt.y}),
              kPageOrder + 4, menuart::kStarEmpty, kUpgradeStarSize)
            .addComponent<StarPop>();
    const std::string_view* icon = parts.config->fixedIcon ? parts.config->fixedIcon(upgrade) : nullptr;
    image(world, "Icon", &b, mirrored(parts.language, kUpgradeIconAt), kPageOrder + 4,
          icon ? std::string(*icon) : std::string(), kUpgradeIconSize);
    auto* stars = b.addComponent<ChangeStarts>();
    stars->unPopulated = std::string(menuart::kStarEmpty);
    stars->Populated = std::string(menuart::kStarFull);
    if (opensAt > 0) lockBadge(world, b, opensAt, parts.language);
    if (const upgrades::UpgradeCaption* words = upgrades::upgradeCaption(upgrade)) {
        engine::Text& caption =
            label(world, "Caption", &b, mirrored(parts.language, kCaptionAt), kPageOrder + 4, kCaptionSize, kDarkInk);
        caption.width = kCaptionWidth;
        say(caption, parts.language, std::string(words->english), std::string(words->arabic));
    }
    return b;
}

void finishUpgradePage(UpgradePageParts& parts, const std::vector<engine::ObjectRef>& buttons) {
    World& world = *parts.world;
    SceneObject& page = *parts.page;
    for (SceneObject* panelObject : {parts.kitchen, parts.rest}) {
        const int rows = (panelObject->childCount() + kUpgradeColumns - 1) / kUpgradeColumns;
        const float drop = kUpgradeCell.y * 0.5f * static_cast<float>(std::max(kUpgradeRows - rows, 0));
        panelObject->setLocalPosition(mirrored(parts.language, {kPanelsAt.x, kPanelsAt.y - drop}));
    }
    parts.rest->setActive(false);

    SceneObject& switcherObject = node(world, "UpgradesSwitcher", &page, mirrored(parts.language, {kPanelsAt.x, kTabsY}),
                                       kPageOrder + 2);
    auto* switcher = switcherObject.addComponent<UpgradesSwitcher>();
    switcher->KitchenPanel = parts.kitchen->ref();
    switcher->RestPanel = parts.rest->ref();
    switcher->SelectedTab = std::string(menuart::kTabSelected);
    switcher->UnSelectedTab = std::string(menuart::kTabUnselected);
    switcher->button2sound = parts.click;
    switcher->KitButton = parts.buyButtons[0]->ref();
    switcher->RestButton = parts.buyButtons[1]->ref();
    // Child 0 the restaurant tab, child 1 the kitchen tab; the kitchen shows first.
    const float kitchenSide = -kTabX * mirrorX(parts.language);
    tab(world, "RestTab", switcherObject, -kitchenSide, menuart::kTabUnselected, *switcher, &UpgradesSwitcher::switchToRest);
    tab(world, "KitTab", switcherObject, kitchenSide, menuart::kTabSelected, *switcher, &UpgradesSwitcher::switchToKit);

    // The glow draws just under the buttons, over the panel.
    SceneObject& highlightObject = node(world, "UpgradeHighlight", &page, kPanelsAt, kPageOrder + 2);
    auto* highlight = highlightObject.addComponent<UpgradeHighlight>();
    highlight->SelectionKey = std::string(parts.config->book->selection.name);
    highlight->buttons = buttons;
    SceneObject& glow = image(world, "UpgradeGlow", &highlightObject, {}, kPageOrder + 2, menuart::kUpgradeGlow,
                              kGlowSize);
    glow.setActive(false);
    highlight->Glow = glow.ref();
    highlight->SidePanel = parts.sidePicture->ref();
}

}  // namespace scenes
