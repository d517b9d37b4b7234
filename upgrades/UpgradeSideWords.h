#pragma once
// The words over the side picture of either restaurant's upgrade page: each upgrade of the page
// has its own group of live labels (its title on the picture's ribbon, the line saying what it
// changes), and only the selected upgrade's group shows; while nothing of this restaurant is
// selected, none does.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "upgrades/UpgradeRules.h"

class UpgradeSideWords : public engine::Behaviour<UpgradeSideWords> {
public:
    static constexpr std::string_view kTypeName = "UpgradeSideWords";
    // With the side picture and its stars.
    static constexpr int kExecutionOrder = 10;

    // Scene configuration: group k holds the words of upgrade Names[k].
    const upgrades::RestaurantUpgrades* Upgrades = nullptr;
    std::vector<std::string> Names;
    std::vector<engine::ObjectRef> Groups;

    std::string shown;  // the upgrade whose words show, empty for none

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;
};
