#pragma once
// On an upgrade page's side picture: while the selected upgrade is for a food the kitchen does
// not serve yet (the chickpea, mint and sour toppings are sold from the start but served from
// level 20), a line says from which level it pays, so nothing is bought without the player
// knowing what it does now. Hidden for every other upgrade, and once the restaurant's
// "LastUnlocked" reaches that level. Words in the stored language.
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui.h"

class UpgradePaysFrom : public engine::Behaviour<UpgradePaysFrom> {
public:
    static constexpr std::string_view kTypeName = "UpgradePaysFrom";

    // Scene configuration.
    std::string Restaurant;      // "HummusRestLevel"
    std::string SelectionKey;    // "SelectedKUpgrade"
    std::vector<std::pair<std::string, int>> ServedFrom;  // upgrade, the level its food is served from
    engine::Ref<engine::Text> Label;  // on a child that shows only while it speaks

    int shownLevel = 0;  // the level said; 0 while hidden

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override { v.field("shownLevel", shownLevel); }

private:
    std::string language_;
};
