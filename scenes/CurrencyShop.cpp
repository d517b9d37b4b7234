/*
 * Builds the gold and diamond shops from two tables of packs and ties every pack button to a
 * purchase call on one shared IAPManager. When that manager reports a credit, the callback set in
 * buildCurrencyShop finds the pack's button by product id and sends pieces flying from there to
 * the balance's badge. The flights come from balanceFlights, whose result the caller hands to
 * buildCurrencyShop.
 */
#include "scenes/CurrencyShop.h"

#include "monetization/IAPManager.h"
#include "monetization/ManageCoinsIAP.h"
#include "monetization/ManageDiamondsIAP.h"
#include "monetization/ShopPrice.h"
#include "scenes/MenuArt.h"
#include "scenes/MenuUi.h"

namespace scenes {
namespace {

using engine::SceneObject;
using engine::Vec2;
using engine::World;
using namespace menuui;

// Layers count from here: the dim at -1, the panel at 0, packs and tags at +1, prices and close
// buttons at +2, flights at +20.
constexpr int kShopOrder = kWindowOrder + 100;
constexpr Vec2 kShopSize{21.84f, 14.66f};  // 1400 x 940 pictures
constexpr Vec2 kPackSize{3.98f, 4.24f};    // 300 x 320
constexpr Vec2 kTagSize{3.4f, 1.18f};      // 260 x 90
constexpr float kPackSpacing = 5.0f;
// Two rows of four are all there is: a ninth pack in a table would index past this array.
constexpr float kRowY[2] = {2.3f, -3.3f};
constexpr float kTagBelow = 2.55f;
constexpr Vec2 kPlusSize{1.2f, 1.2f};

// One pack on sale. The product id selects the price to show and is also what packAt matches a
// credit against.
struct PackButton {
    const char* name;  // the object, named after its click handler
    const char* picture;
    std::string_view productId;
    void (IAPManager::*buy)();
};

// Table order is shelf order: entries 0 to 3 fill the upper row from the left, 4 to 7 the lower.
const PackButton kGoldPacks[] = {
    {"Buy5KGold", "IAP/Gold5k", IAPManager::PRODUCT_5K_GOLD, &IAPManager::Buy5KGold},
    {"Buy20KGold", "IAP/Gold20k", IAPManager::PRODUCT_20K_GOLD, &IAPManager::Buy20KGold},
    {"Buy35KGold", "IAP/Gold35k", IAPManager::PRODUCT_35K_GOLD, &IAPManager::Buy35KGold},
    {"Buy60KGold", "IAP/Gold60k", IAPManager::PRODUCT_60K_GOLD, &IAPManager::Buy60KGold},
    {"Buy100KGold", "IAP/Gold100k", IAPManager::PRODUCT_100K_GOLD, &IAPManager::Buy100KGold},
    {"Buy200KGold", "IAP/Gold200k", IAPManager::PRODUCT_200K_GOLD, &IAPManager::Buy200KGold},
    {"Buy500KGold", "IAP/Gold500k", IAPManager::PRODUCT_500K_GOLD, &IAPManager::Buy500KGold},
    {"Buy1MGold", "IAP/Gold1m", IAPManager::PRODUCT_1M_GOLD, &IAPManager::Buy1MGold},
};
const PackButton kDiamondPacks[] = {
    {"Buy10Diamonds", "IAP/Dia10", IAPManager::PRODUCT_10_DIA, &IAPManager::Buy10Diamonds},
    {"Buy35Diamonds", "IAP/Dia35", IAPManager::PRODUCT_35_DIA, &IAPManager::Buy35Diamonds},
    {"Buy70Diamonds", "IAP/Dia70", IAPManager::PRODUCT_70_DIA, &IAPManager::Buy70Diamonds},
    {"Buy350Diamonds", "IAP/Dia350", IAPManager::PRODUCT_350_DIA, &IAPManager::Buy350Diamonds},
    {"Buy10HDiamonds", "IAP/Dia10h", IAPManager::PRODUCT_10H_DIA, &IAPManager::Buy10HDiamonds},
    {"Buy25HDiamonds", "IAP/Dia25h", IAPManager::PRODUCT_25H_DIA, &IAPManager::Buy25HDiamonds},
    {"Buy50HDiamonds", "IAP/Dia50h", IAPManager::PRODUCT_50H_DIA, &IAPManager::Buy50HDiamonds},
};

// A shop panel over a dim, its packs in rows of four with a price tag under each.
template <size_t N>
SceneObject& shopPanel(World& world, std::string name, SceneObject& owner, std::string_view picture,
                       const PackButton (&packs)[N], IAPManager& iap, engine::AudioSource& click) {
    // The panel is a child of its shop's object, then put at the origin so that it stands
    // mid-screen wherever that object is.
    SceneObject& panelObject = localize(panel(world, name, &owner, {}, kShopOrder, picture, kShopSize));
    panelObject.setPosition({0.0f, 0.0f});
    SceneObject& dim = image(world, name + "Dim", &panelObject, {}, kShopOrder - 1, "", kScreen);
    dim.getComponent<engine::Image>()->color = {0.0f, 0.0f, 0.0f, 0.5f};
    // The dim takes the pointer, so clicks beside the panel don't reach the buttons underneath.
    // Being the panel's child, it appears and vanishes with it.
    dim.getComponent<engine::Image>()->raycastTarget = true;
    for (size_t i = 0; i < N; ++i) {
        // A short last row is centred by its own count. The seven diamond packs leave three for
        // row 1, at x = -5, 0 and 5, while a full row stands at -7.5, -2.5, 2.5 and 7.5.
        const size_t row = i / 4, inRow = std::min<size_t>(4, N - row * 4);
        const float x = (static_cast<float>(i % 4) - (static_cast<float>(inRow) - 1) * 0.5f) * kPackSpacing;
        SceneObject& pack = button(world, packs[i].name, &panelObject, {x, kRowY[row]}, kShopOrder + 1,
                                   packs[i].picture, kPackSize, &iap, packs[i].buy);
        clickSound(pack, click);
        SceneObject& tag = image(world, std::string(packs[i].name) + "Tag", &panelObject,
                                 {x, kRowY[row] - kTagBelow}, kShopOrder + 1, "IAP/PriceTag", kTagSize);
        engine::Text& price = label(world, std::string(packs[i].name) + "Price", &tag, {}, kShopOrder + 2,
                                    0.65f, kLightInk);
        // No price is written here: ShopPrice gets the product id and the text it belongs to.
        auto* shown = price.object().addComponent<monetization::ShopPrice>();
        shown->productId = std::string(packs[i].productId);
        shown->label = &price;
    }
    return panelObject;
}

// A scene without the named object gives an empty reference, so the same shop code can be built
// into different screens.
engine::ObjectRef refOf(const World& world, std::string_view name) {
    const SceneObject* o = world.findAny(name);
    return o ? o->ref() : engine::ObjectRef{};
}

// Both shops hide the two restaurants and the settings while they are open.
template <class Shop>
void wireShop(Shop& shop, World& world, engine::AudioSource& open) {
    // Looked up by name once, so these objects must already be built when the shop is.
    shop.rest1Panel = refOf(world, "FalafelRest");
    shop.rest2Panel = refOf(world, "MashawiRest");
    shop.rest3Panel = refOf(world, "openSettings");
    shop.button1sound = &open;
    shop.button2sound = &open;
}

constexpr int kFlightOrder = kShopOrder + 20;
constexpr Vec2 kFlyingPiece{1.1f, 1.1f};

// Where a credited pack's pieces start: its button while the shop shows it, else the middle.
Vec2 packAt(const World& world, std::string_view productId) {
    // Generic because the two tables are arrays of different lengths, hence different types.
    auto find = [&](const auto& packs) -> const SceneObject* {
        for (const PackButton& p : packs)
            if (p.productId == productId) return world.findAny(p.name);
        return nullptr;
    };
    const SceneObject* button = find(kGoldPacks);
    if (!button) button = find(kDiamondPacks);
    // A closed shop's buttons can still be found by name, so the test is whether the button is
    // active together with its parents. An unknown id also ends at the origin.
    return button && button->activeInHierarchy() ? button->position() : Vec2{};
}

}  // namespace

core::BalanceFlight& balanceFlight(World& world, std::string name, SceneObject& badge, std::string_view piece) {
    // A root object, not a child of a shop, so pieces keep flying when a panel is hidden.
    SceneObject& o = node(world, std::move(name), nullptr, {}, kFlightOrder);
    auto* flight = o.addComponent<core::BalanceFlight>();
    flight->picture = std::string(piece);
    flight->pieceSize = kFlyingPiece;
    flight->badge = badge.ref();
    return *flight;
}

BalanceFlights balanceFlights(World& world, SceneObject& goldBadge, SceneObject& diamondBadge) {
    return {&balanceFlight(world, "GoldFlight", goldBadge, menuart::kCoinIcon),
            &balanceFlight(world, "DiamondsFlight", diamondBadge, menuart::kDiamondIcon)};
}

void buildCurrencyShop(World& world, engine::AudioSource& open, engine::AudioSource& click, Vec2 goldPlus,
                       Vec2 diamondPlus, BalanceFlights flights) {
    auto* iap = world.createObject("IAPManager").addComponent<IAPManager>();
    iap->creditSound = &sound(world, "PackCreditSound", menuart::kUpgradeSound);
    // This runs later, when a purchase is credited, so the flights are held as Refs and checked
    // before use. The world is captured by reference and must outlive the callback.
    iap->onCredited = [&world, gold = engine::Ref<core::BalanceFlight>(flights.gold),
                       diamonds = engine::Ref<core::BalanceFlight>(flights.diamonds)](const IAPManager::Credit& c) {
        core::BalanceFlight* flight = c.pack->gold ? gold.get() : diamonds.get();
        if (flight) flight->arrive(packAt(world, c.pack->id), c.credited);
    };

    auto* coins = node(world, "CoinsShop", nullptr, {}, kShopOrder).addComponent<ManageCoinsIAP>();
    SceneObject& goldPanel = shopPanel(world, "CoinsShopPanel", coins->object(), "IAP/GoldShop", kGoldPacks,
                                       *iap, click);
    auto* diamonds = node(world, "DiamondsShop", nullptr, {}, kShopOrder).addComponent<ManageDiamondsIAP>();
    SceneObject& diamondPanel = shopPanel(world, "DiamondsShopPanel", diamonds->object(), "IAP/DiamondShop",
                                          kDiamondPacks, *iap, click);
    wireShop(*coins, world, open);
    wireShop(*diamonds, world, open);
    // Each shop learns of the other's panel only now, since both panels have to exist first.
    coins->DiaPanel = diamondPanel.ref();
    diamonds->CoinsPanel = goldPanel.ref();

    button(world, "CoinsShopClose", &goldPanel, {kShopSize.x / 2 - 1.1f, kShopSize.y / 2 - 1.6f},
           kShopOrder + 2, menuart::kButtonClose, kIconButton, coins, &ManageCoinsIAP::ClosePanel);
    button(world, "DiamondsShopClose", &diamondPanel, {kShopSize.x / 2 - 1.1f, kShopSize.y / 2 - 1.6f},
           kShopOrder + 2, menuart::kButtonClose, kIconButton, diamonds, &ManageDiamondsIAP::ClosePanel);

    // The "+" beside each total opens its shop (and shuts the other one).
    SceneObject& openGold = button(world, "OpenCoinsShop", nullptr, goldPlus, kPageOrder + 12,
                                   "GUI/ButtonPlus", kPlusSize, coins, &ManageCoinsIAP::closeDiaPanel);
    // One click runs two handlers: the one given at creation shuts the other shop, and this one,
    // added after it, opens its own.
    openGold.getComponent<engine::Button>()->addClick(coins, &ManageCoinsIAP::ShowPanel);
    SceneObject& openDiamonds = button(world, "OpenDiamondsShop", nullptr, diamondPlus, kPageOrder + 12,
                                       "GUI/ButtonPlus", kPlusSize, diamonds, &ManageDiamondsIAP::closeCoinPanel);
    openDiamonds.getComponent<engine::Button>()->addClick(diamonds, &ManageDiamondsIAP::ShowPanel);

    // Only the panels start hidden. The objects carrying the shop components stay active, and the
    // "+" buttons call into those.
    goldPanel.setActive(false);
    diamondPanel.setActive(false);
}

}  // namespace scenes
