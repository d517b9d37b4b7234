#include "scenes/RestaurantMenu.h"

#include "core/BackgroundMusic.h"
#include "core/ProgressKeys.h"
#include "core/Tags.h"
#include "engine/Sprite.h"
#include "map/LevelButtonNew.h"
#include "map/LevelManagerNew.h"
#include "map/LevelSelectionPanel.h"
#include "map/SpacerGrid.h"
#include "results/StarPop.h"
#include "map/PageTabs.h"
#include "scenes/CurrencyShop.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuUi.h"
#include "text/Language.h"
#include "upgrades/UpgradeBalance.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using namespace menuui;

constexpr int kLevelCount = 40;

// The menu's layout, in world units (y up) from the middle of the screen, for English; Arabic
// mirrors what reads in a direction.
constexpr Vec2 kPageAt{0.0f, -0.8f};
constexpr Vec2 kPageSize{28.8f, 18.0f};  // 1600 x 1000 pictures
// The bar along the top: the map button on the left, the page tabs in the middle, the balances
// on the right.
constexpr float kTopBarY = 9.05f;
constexpr float kMapButtonX = -16.4f;
constexpr float kTabX = 2.9f;  // the tabs either side of the middle
constexpr float kGoldBadgeX = 9.0f;
constexpr float kDiamondsBadgeX = 14.3f;
constexpr float kShopPlusFromBadge = 2.6f;  // the shop's "+" right of each balance
constexpr Vec2 kBalanceBadge{4.2f, 1.31f};  // 320 x 100 pictures; the slot right of centre
constexpr float kBalanceSlotX = 0.68f;
constexpr float kBalanceSize = 0.62f;
// The level grid, its top row on the page.
constexpr Vec2 kGridAt{0.0f, 3.6f};
constexpr Vec2 kGridCell{2.6f, 2.9f};
// A level button: its number, its caption under it, its stars along its bottom.
constexpr Vec2 kLevelButtonSize{2.2f, 2.3f};
constexpr Vec2 kLevelNumberAt{0.0f, 0.2f};
constexpr float kLevelNumberSize = 0.95f;
constexpr Vec2 kLevelCaptionAt{0.0f, -0.72f};
constexpr float kLevelCaptionSize = 0.38f;
constexpr float kLevelStarsY = -1.02f;
constexpr float kLevelStarStep = 0.72f;
constexpr Vec2 kLevelStarSize{0.8f, 0.8f};
constexpr Vec2 kLevelPadlockAt{0.68f, -0.6f};  // the lower corner, clear of the number
constexpr Vec2 kLevelPadlockSize{1.0f, 1.16f};  // 120 x 140 picture

// The level button template: number, caption, three stars shown by the list, the padlock the
// button shows while its level is locked, and the empty star places it shows while open.
SceneObject& levelButtonTemplate(World& world, SceneObject& page, engine::AudioSource& click,
                                 std::string_view picture, bool rightToLeft) {
    const float starStep = rightToLeft ? -kLevelStarStep : kLevelStarStep;  // the first star won on the reader's side
    SceneObject& t = world.createTemplate("LevelButton", &page);
    t.tag = std::string(tag::kLevelButton);
    t.order = kPageOrder + 2;
    t.addComponent<engine::Image>(std::string(picture), kLevelButtonSize);
    t.addComponent<engine::Button>(kLevelButtonSize);
    clickSound(t, click);
    auto* button = t.addComponent<LevelButtonNew>();
    button->LevelText = &label(world, "LevelText", &t, kLevelNumberAt, kPageOrder + 3, kLevelNumberSize, kLightInk);
    button->JustText = &label(world, "JustText", &t, kLevelCaptionAt, kPageOrder + 3, kLevelCaptionSize, kLightInk);
    engine::ObjectRef* stars[3] = {&button->Star1, &button->Star2, &button->Star3};
    for (int i = 0; i < 3; ++i) {
        SceneObject& star = image(world, "Star" + std::to_string(i + 1), &t,
                                  {starStep * static_cast<float>(i - 1), kLevelStarsY}, kPageOrder + 4,
                                  menuart::kLevelStar, kLevelStarSize);
        star.addComponent<StarPop>()->duration = 0.35f + 0.1f * static_cast<float>(i);
        star.setActive(false);
        *stars[i] = star.ref();
    }
    button->Lock = image(world, "Padlock", &t, kLevelPadlockAt, kPageOrder + 5, menuart::kLevelPadlock,
                         kLevelPadlockSize).ref();
    // Under the stars, the places of the three to win.
    SceneObject& slots = node(world, "StarSlots", &t, {0.0f, kLevelStarsY}, kPageOrder + 3);
    for (int i = 0; i < 3; ++i)
        image(world, "Slot" + std::to_string(i + 1), &slots, {kLevelStarStep * static_cast<float>(i - 1), 0.0f},
              kPageOrder + 3, menuart::kLevelStarEmpty, kLevelStarSize);
    slots.setActive(false);
    button->StarSlots = slots.ref();
    return t;
}

// Top right: the gold and diamonds to spend; a purchase is seen counting them down.
UpgradeBalance& balance(World& world, std::string name, float x, std::string_view badge, keys::IntKey key) {
    SceneObject& b = image(world, name + "Badge", nullptr, {x, kTopBarY}, kPageOrder + 10, badge, kBalanceBadge);
    engine::Text& text = label(world, std::move(name), &b, {kBalanceSlotX, 0.0f}, kPageOrder + 11, kBalanceSize,
                               kLightInk);
    auto* counter = text.object().addComponent<UpgradeBalance>();
    counter->Key = std::string(key.name);
    counter->Label = &text;
    return *counter;
}

// The balances, each with the "+" the map's have beside it: it opens the shop, here too.
void buildBalance(World& world, engine::AudioSource& click) {
    UpgradeBalance& gold = balance(world, "UpgradeGold", kGoldBadgeX, menuart::kMoneyBadge, keys::TotalGameMoney);
    UpgradeBalance& diamonds =
        balance(world, "UpgradeDiamonds", kDiamondsBadgeX, menuart::kDiamondBadge, keys::TotalDiamonds);
    const BalanceFlights flights = balanceFlights(world, *gold.object().parent(), *diamonds.object().parent());
    gold.flight = flights.gold;
    diamonds.flight = flights.diamonds;
    buildCurrencyShop(world, sound(world, "ShopOpenSound", menuart::kWhoosh), click,
                      {kGoldBadgeX + kShopPlusFromBadge, kTopBarY}, {kDiamondsBadgeX + kShopPlusFromBadge, kTopBarY},
                      flights);
}

}  // namespace

MenuPages buildMenuFrame(World& world, const MenuLook& look, bool withUpgrades) {
    MenuPages pages;
    pages.language = text::storedLanguage(world.prefs());
    node(world, "BG", nullptr, {}, kBackOrder)
        .addComponent<engine::SpriteRenderer>(std::string(look.background), kScreen);

    SceneObject& root = node(world, "LevelSelectionPanel", nullptr, {}, kPageOrder);
    pages.selection = root.addComponent<LevelSelectionPanel>();
    pages.selection->button2sound = &sound(world, "button2sound", menuart::kClick);
    pages.levelsPage = &panel(world, "LevelsPage", &root, kPageAt, kPageOrder,
                              look.levelsPanelLocalized ? text::localized(look.levelsPanel, pages.language)
                                                        : std::string(look.levelsPanel),
                              kPageSize);
    pages.upgradesPage = &panel(world, "UpgradesPage", &root, kPageAt, kPageOrder,
                                text::localized(look.upgradesPanel, pages.language), kPageSize);
    pages.upgradesPage->setActive(false);

    button(world, "GoToMap", nullptr, {kMapButtonX, kTopBarY}, kPageOrder + 10, menuart::kButtonMap,
           kIconButton, pages.selection, &LevelSelectionPanel::GoToMap);
    if (withUpgrades) buildBalance(world, *pages.selection->button2sound.get());
    auto* tabs = root.addComponent<PageTabs>();
    tabs->levelsPage = pages.levelsPage->ref();
    // The levels tab first in the reader's direction: left in English, right in Arabic.
    const float levelsX = withUpgrades ? (text::isEnglish(pages.language) ? -kTabX : kTabX) : 0.0f;
    tabs->levelsTab = button(world, "ShowLevels", nullptr, {levelsX, kTopBarY}, kPageOrder + 10,
                             menuart::kButtonGo, kWordButton, pages.selection,
                             &LevelSelectionPanel::ShowLevels).ref();
    if (withUpgrades)
        tabs->upgradesTab = button(world, "ShowUpgrades", nullptr, {-levelsX, kTopBarY}, kPageOrder + 10,
                                   menuart::kButtonGoOrange, kWordButton,
                                   pages.selection, &LevelSelectionPanel::ShowUpgrades).ref();
    return pages;
}

void buildLevelList(World& world, SceneObject& page, std::string_view restaurant, const MenuLook& look) {
    world.createObject("BackgroundMusic")
        .addComponent<BackgroundMusic>(restaurant == keys::HummusRestaurant ? BackgroundMusic::kHummus
                                                                            : BackgroundMusic::kGrill);
    SceneObject& spacer = node(world, "Spacer", &page, kGridAt, kPageOrder + 1);
    const bool rightToLeft = !text::isEnglish(text::storedLanguage(world.prefs()));
    auto* grid = spacer.addComponent<SpacerGrid>();
    grid->cell = kGridCell;
    grid->rightToLeft = rightToLeft;
    auto* list = node(world, "LevelManagerNew", &page, {}, kPageOrder).addComponent<LevelManagerNew>();
    list->RestaurantName = std::string(restaurant);
    list->levelButton =
        levelButtonTemplate(world, page, sound(world, "LevelButtonClick", menuart::kClick), look.levelButton,
                            rightToLeft)
            .ref();
    list->Spacer = spacer.ref();
    for (int level = 1; level <= kLevelCount; ++level) {
        const bool first = level == 1;
        list->LevelList2.push_back({std::to_string(level), "", first ? 1 : 0, first});
    }
}

}  // namespace scenes
