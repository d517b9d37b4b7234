/*
 * Keeps a buy button's price and tint in step with the stored selection and balances. Each
 * update() reads them afresh, asks the upgrade book for the next step, sets canBuy and hands the
 * step to showPrice(), which lays out the price. onCreate() has to record priceX_ before that, as
 * the layout is measured from it.
 */
#include "upgrades/UpgradeBuyInfo.h"

#include <optional>
#include <string>

#include "core/ProgressKeys.h"
#include "engine/SceneObject.h"
#include "engine/Wiring.h"
#include "engine/World.h"

namespace {

void setActive(const engine::ObjectRef& ref, bool active) {
    if (auto* o = ref.get(); o && o->activeSelf() != active) o->setActive(active);
}

void setNumber(engine::Text* label, int value, engine::Color ink) {
    if (!label) return;
    const std::string text = std::to_string(value);
    if (label->text() != text) label->setText(text);
    label->color = ink;
}

}  // namespace

void UpgradeBuyInfo::onCreate() {
    FK_WIRED(Upgrades, "its restaurant's upgrades");
    FK_WIRED(GoldText && DiamondPart && DiamondText, "its price labels (GoldText, DiamondPart, DiamondText)");
    // The scene's x is kept as a fixed base, so the shift in showPrice() doesn't add up frame
    // after frame.
    if (auto* price = Price.get(); FK_WIRED(price, "its price")) priceX_ = price->localPosition().x;
}

void UpgradeBuyInfo::update() {
    if (!Upgrades) return;
    const engine::PrefStore& prefs = world().prefs();
    const std::string selected = keys::read(prefs, Upgrades->selection);
    const std::optional<upgrades::UpgradeStep> step =
        Upgrades->step(selected, keys::read(prefs, keys::IntKey{selected}));
    const int gold = keys::read(prefs, keys::TotalGameMoney);
    const int diamonds = keys::read(prefs, keys::TotalDiamonds);
    canBuy = step && upgrades::affordable(*step, gold, diamonds);
    // The pointer refers to the local `step`, so showPrice() must not keep it.
    showPrice(step ? &*step : nullptr, gold, diamonds);
    if (auto* image = object().getComponent<engine::Image>())
        image->color = canBuy ? engine::Color::white() : kDimmed;
}

void UpgradeBuyInfo::showPrice(const upgrades::UpgradeStep* step, int gold, int diamonds) {
    setActive(Price, step != nullptr);
    if (!step) return;
    setNumber(GoldText.get(), step->gold, gold >= step->gold ? Ink : kShortInk);
    setActive(DiamondPart, step->diamonds > 0);
    if (auto* price = Price.get()) {
        const engine::Vec2 at = price->localPosition();
        // With a base of 100 and a shift of 20, a gold-only price sits at 120 and one with
        // diamonds at 100.
        const float x = priceX_ + (step->diamonds > 0 ? 0.0f : GoldOnlyShift);
        if (at.x != x) price->setLocalPosition({x, at.y});
    }
    setNumber(DiamondText.get(), step->diamonds, diamonds >= step->diamonds ? Ink : kShortInk);
}

void UpgradeBuyInfo::describe(engine::FieldVisitor& v) {
    v.field("Price", Price);
    v.field("DiamondPart", DiamondPart);
    v.field("canBuy", canBuy);
}
