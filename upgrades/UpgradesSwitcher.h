#pragma once
// The upgrade menu's two tabs: child 0 of its object is the restaurant tab, child 1 the kitchen
// tab. Each shows its panel and its buy button and hides the other's. Serves both restaurants.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Handle.h"

class UpgradesSwitcher : public engine::Behaviour<UpgradesSwitcher> {
public:
    static constexpr std::string_view kTypeName = "UpgradesSwitcher";

    // Scene configuration.
    engine::ObjectRef KitchenPanel;
    engine::ObjectRef RestPanel;
    std::string SelectedTab;
    std::string UnSelectedTab;
    engine::Ref<engine::AudioSource> button2sound;
    engine::ObjectRef RestButton;
    engine::ObjectRef KitButton;

    // The menu opens on the kitchen side.
    void onCreate() override;
    void switchToRest();
    void switchToKit();
    void describe(engine::FieldVisitor& v) override;

private:
    void showTabs(int selected);
};
