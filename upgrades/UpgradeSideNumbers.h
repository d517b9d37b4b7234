#pragma once
// The numbers on the side picture of either restaurant's upgrade page, live labels over the
// card's word-less boxes: what the selected upgrade gives now and after its next step, with
// their unit, and what that step costs; a fully bought upgrade shows `Max` instead. The values
// come from `ValuesOf`, which the page's builder gives (the kitchen's own tables live above this
// layer). Nothing of this restaurant selected, or a level outside 0 to 3, shows neither.
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "upgrades/UpgradeRules.h"

namespace upgrades {

enum class SideUnit { None, Gold, Seconds };

// An upgrade's change at one level, and the cost of the step that makes it.
struct SideValues {
    int from = 0, to = 0;
    SideUnit unit = SideUnit::None;
    bool bonus = false;  // shown as an amount added ("+2")
    int gold = 0, diamonds = 0;
};

// "+3 s" / "+3 ث", "9", in the language given.
std::string sideValueWords(const SideValues& v, int value, std::string_view language);

}  // namespace upgrades

class UpgradeSideNumbers : public engine::Behaviour<UpgradeSideNumbers> {
public:
    static constexpr std::string_view kTypeName = "UpgradeSideNumbers";
    static constexpr int kExecutionOrder = 10;  // with the side picture

    using ValuesFn = std::optional<upgrades::SideValues> (*)(const upgrades::RestaurantUpgrades& book,
                                                             std::string_view upgrade, int level);

    // Scene configuration.
    const upgrades::RestaurantUpgrades* Upgrades = nullptr;
    ValuesFn ValuesOf = nullptr;
    engine::ObjectRef Change;  // holds the four labels below
    engine::Ref<engine::Text> From, To, Gold, Diamonds;
    engine::ObjectRef Max;

    std::string language;
    std::string shown;  // "upgrade/level" whose numbers show, empty for none

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;
};
