#pragma once
// What a buy button tells before it is pressed, on either restaurant's upgrade page: the gold
// and diamond price of the selected upgrade's next step on its face (the diamonds only when the
// step costs some; a balance too small for it in red), and a dimmed look whenever a click would
// buy nothing: nothing selected, the upgrade complete or the step not sold, too little gold or
// diamonds. The button stays clickable; such a click changes nothing, as the buy rule says.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "upgrades/UpgradeRules.h"

class UpgradeBuyInfo : public engine::Behaviour<UpgradeBuyInfo> {
public:
    static constexpr std::string_view kTypeName = "UpgradeBuyInfo";
    static constexpr engine::Color kDimmed{0.55f, 0.55f, 0.55f, 0.85f};
    static constexpr engine::Color kShortInk{0.95f, 0.3f, 0.25f, 1.0f};

    // Scene configuration.
    const upgrades::RestaurantUpgrades* Upgrades = nullptr;  // the restaurant's book
    engine::ObjectRef Price;          // shown while a step is for sale
    engine::Ref<engine::Text> GoldText;
    engine::ObjectRef DiamondPart;    // the diamond icon and number, shown when it costs some
    engine::Ref<engine::Text> DiamondText;
    engine::Color Ink{1.0f, 0.97f, 0.88f, 1.0f};
    float GoldOnlyShift = 0.0f;  // along x: centres the gold part when no diamonds show

    bool canBuy = false;  // a click now would buy the step shown

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override;

private:
    void showPrice(const upgrades::UpgradeStep* step, int gold, int diamonds);
    float priceX_ = 0.0f;
};
