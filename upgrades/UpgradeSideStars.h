#pragma once
// The stars under the side picture of either restaurant's upgrade page: as many filled as the
// selected upgrade's level, read each frame from the same key its button's stars read, so the
// two always agree (a place upgrade's picture serves two levels and cannot carry them). While
// nothing of this restaurant is selected the stars hide and `Hint` (an invitation to pick one)
// shows in the empty frame; a level outside 0 to 3 keeps what is shown.
#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"
#include "upgrades/UpgradeRules.h"

class UpgradeSideStars : public engine::Behaviour<UpgradeSideStars> {
public:
    static constexpr std::string_view kTypeName = "UpgradeSideStars";
    // With the side picture, after UpgradeHighlight shows the panel again: right in that frame.
    static constexpr int kExecutionOrder = 10;

    // Scene configuration.
    const upgrades::RestaurantUpgrades* Upgrades = nullptr;
    std::array<engine::ObjectRef, 3> Stars;  // their images take the two pictures below
    engine::ObjectRef Hint;
    std::string unPopulated;
    std::string Populated;

    int filled = -1;  // stars shown filled; -1 while hidden

    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;
};
