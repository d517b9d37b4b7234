#include "scenes/HummusMenu.h"

#include <array>

#include "core/ProgressKeys.h"
#include "results/StarPop.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuUi.h"
#include "scenes/ArabicLabels.h"
#include "scenes/RestaurantMenu.h"
#include "text/Language.h"
#include "upgrades/ChangeStarts.h"
#include "upgrades/FKUpgradesLeftMenu.h"
#include "upgrades/FalafelRestKitchenUpdates.h"
#include "upgrades/KUpgradeMaker.h"
#include "upgrades/UpgradeHighlight.h"
#include "upgrades/UpgradesSwitcher.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using namespace menuui;

constexpr Vec2 kUpgradeButtonSize{2.6f, 3.0f};  // 260 x 300 pictures
constexpr Vec2 kUpgradeIconSize{2.0f, 2.0f};
constexpr Vec2 kUpgradeStarSize{0.62f, 0.62f};
constexpr Vec2 kUpgradeCell{3.0f, 3.5f};
constexpr int kUpgradeColumns = 6;
constexpr size_t kKitchenButtons = 18;  // the rest of the 24 stand on the restaurant panel
constexpr Vec2 kSideAt{-9.9f, -0.6f};
constexpr Vec2 kSideSize{7.0f, 9.85f};  // 640 x 900 pictures
constexpr Vec2 kPanelsAt{4.1f, 2.8f};   // centre of the top row of upgrade buttons
constexpr Vec2 kTabSize{4.0f, 1.6f};
constexpr Vec2 kGlowSize{3.3f, 3.75f};  // 300 x 340 picture: its rim shows around a 2.6 x 3 button

// The icons that the icon table leaves to the scene.
const std::string_view* fixedIcon(std::string_view upgrade) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kFixed{{
        {"ChickPeaPrice", menuart::kChickPeaIcon},
        {"MintPrice", menuart::kMintIcon},
        {"SourPrice", menuart::kSourIcon},
    }};
    for (const auto& [name, icon] : kFixed)
        if (name == upgrade) return &icon;
    return nullptr;
}

// An upgrade button, named after its upgrade: three stars (children 0 to 2), then the icon.
SceneObject& upgradeButton(World& world, SceneObject& panelObject, size_t index,
                           const FalafelRestKitchenUpdates::Selection& selection,
                           FalafelRestKitchenUpdates& selector, const std::string& language) {
    const size_t slot = index < kKitchenButtons ? index : index - kKitchenButtons;
    const Vec2 at{kUpgradeCell.x * (static_cast<float>(slot % kUpgradeColumns) - 2.5f),
                  -kUpgradeCell.y * static_cast<float>(slot / kUpgradeColumns)};
    SceneObject& b = button(world, std::string(selection.upgrade), &panelObject, at,
                            kPageOrder + 3, menuart::kUpgradeButton, kUpgradeButtonSize,
                            &selector, selection.select);
    // Outside the unlock rule, the last three are usable from the start.
    b.getComponent<engine::Button>()->interactable =
        index >= FalafelRestKitchenUpdates::kGoverned;
    // A star bought pops in.
    for (int i = 0; i < 3; ++i)
        image(world, "Star" + std::to_string(i + 1), &b,
              {0.66f * static_cast<float>(i - 1), -1.05f}, kPageOrder + 4, menuart::kStarEmpty,
              kUpgradeStarSize)
            .addComponent<StarPop>();
    const std::string_view* icon = fixedIcon(selection.upgrade);
    image(world, "Icon", &b, {0.0f, 0.38f}, kPageOrder + 4,
          icon ? text::localized(*icon, language) : std::string(), kUpgradeIconSize);
    auto* stars = b.addComponent<ChangeStarts>();
    stars->unPopulated = std::string(menuart::kStarEmpty);
    stars->Populated = std::string(menuart::kStarFull);
    return b;
}

// A buy button; the kitchen's and the restaurant's stand in the same place, one at a time.
SceneObject& buyButton(World& world, std::string name, SceneObject& page, engine::AudioSource& sfx,
                       const std::string& language) {
    SceneObject& b = image(world, std::move(name), &page, {kSideAt.x, -7.4f}, kPageOrder + 3,
                           menuart::kButtonGo, kWordButton);
    auto* maker = b.addComponent<KUpgradeMaker>();
    maker->upgradeSound = &sfx;
    b.addComponent<engine::Button>(kWordButton)->addClick<upgrades::UpgradeMaker<KUpgradeMaker>>(maker, &KUpgradeMaker::KitchedUpgradeButton);
    return b;
}

// A tab; its word is a live label (scenes/ArabicLabels.cpp).
SceneObject& tab(World& world, std::string name, SceneObject& switcher, float x,
                 std::string_view sprite, UpgradesSwitcher& target, void (UpgradesSwitcher::*handler)()) {
    return button(world, std::move(name), &switcher, {x, 0.0f}, kPageOrder + 3, sprite, kTabSize,
                  &target, handler);
}

void buildUpgradeMenu(World& world, SceneObject& page, const std::string& language) {
    engine::AudioSource& click = sound(world, "UpgradeClick", menuart::kClick);
    engine::AudioSource& bought = sound(world, "upgradeSound", menuart::kUpgradeSound);

    SceneObject& side = image(world, "FKUpgradesLeftMenu", &page, kSideAt, kPageOrder + 2, menuart::kSidePanel,
                              kSideSize);
    side.addComponent<FKUpgradesLeftMenu>();
    SceneObject& kitBuy = buyButton(world, "KitButton", page, bought, language);
    SceneObject& restBuy = buyButton(world, "RestButton", page, bought, language);

    SceneObject& kitchen = node(world, "KitchenPanel", &page, kPanelsAt, kPageOrder + 2);
    SceneObject& rest = node(world, "RestPanel", &page, kPanelsAt, kPageOrder + 2);
    auto* selector = node(world, "FalafelRestKitchenUpdates", &page, {}, kPageOrder)
                         .addComponent<FalafelRestKitchenUpdates>();
    selector->button2sound = &click;
    const auto selections = FalafelRestKitchenUpdates::selections();
    for (size_t i = 0; i < selections.size(); ++i) {
        SceneObject& owner = i < kKitchenButtons ? kitchen : rest;
        selector->button.push_back(
            upgradeButton(world, owner, i, selections[i], *selector, language).ref());
    }
    rest.setActive(false);

    SceneObject& switcherObject = node(world, "UpgradesSwitcher", &page, {4.1f, 5.1f}, kPageOrder + 2);
    auto* switcher = switcherObject.addComponent<UpgradesSwitcher>();
    switcher->KitchenPanel = kitchen.ref();
    switcher->RestPanel = rest.ref();
    switcher->SelectedTab = std::string(menuart::kTabSelected);
    switcher->UnSelectedTab = std::string(menuart::kTabUnselected);
    switcher->button2sound = &click;
    switcher->RestButton = restBuy.ref();
    switcher->KitButton = kitBuy.ref();
    // Child 0 the restaurant tab, child 1 the kitchen tab; the kitchen shows first.
    tab(world, "RestTab", switcherObject, 2.3f, menuart::kTabUnselected, *switcher,
        &UpgradesSwitcher::switchToRest);
    tab(world, "KitTab", switcherObject, -2.3f, menuart::kTabSelected, *switcher,
        &UpgradesSwitcher::switchToKit);

    // The glow draws just under the buttons, over the panel.
    SceneObject& highlightObject = node(world, "UpgradeHighlight", &page, kPanelsAt, kPageOrder + 2);
    auto* highlight = highlightObject.addComponent<UpgradeHighlight>();
    highlight->buttons = selector->button;
    SceneObject& glow = image(world, "UpgradeGlow", &highlightObject, {}, kPageOrder + 2,
                              menuart::kUpgradeGlow, kGlowSize);
    glow.setActive(false);
    highlight->Glow = glow.ref();
    highlight->SidePanel = side.ref();
}

}  // namespace

void buildHummusMenu(World& world) {
    const MenuLook& look = kHummusMenuLook;
    MenuPages pages = buildMenuFrame(world, look, /*withUpgrades=*/true);
    buildLevelList(world, *pages.levelsPage, keys::HummusRestaurant, look);
    buildUpgradeMenu(world, *pages.upgradesPage, pages.language);
    addMenuLabels(world);
}

}  // namespace scenes
