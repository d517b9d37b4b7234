#pragma once
// The glow behind the upgrade button that is selected: every frame it finds the button named
// after the stored selection and lays `Glow` under it; with no selection, or the selected button
// on the hidden panel, the glow hides. The same piece serves any menu whose buttons are named
// after the upgrades their store key (`SelectionKey`) holds. `SidePanel` (optional), the picture
// of the selected upgrade beside the buttons, hides with the glow while the selected button is
// on the hidden panel, so it never shows the other tab's upgrade.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class UpgradeHighlight : public engine::Behaviour<UpgradeHighlight> {
public:
    static constexpr std::string_view kTypeName = "UpgradeHighlight";

    // Scene configuration.
    std::string SelectionKey = "SelectedKUpgrade";
    engine::ObjectRef Glow;
    engine::ObjectRef SidePanel;
    std::vector<engine::ObjectRef> buttons;

    // Late, so a click in this frame's pointer step or a tab switch in its updates shows at once.
    void onCreate() override;
    void lateUpdate() override;
    void describe(engine::FieldVisitor& v) override;

private:
    engine::SceneObject* selectedButton() const;
};
