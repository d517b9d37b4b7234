#pragma once
// The hummus upgrade menu's buy button: sells the next level of the upgrade picked in the menu
// ("SelectedKUpgrade") when the balances allow, and writes its effect where the levels read it.
// On creation it gives the bread, hamam and container stations their first place once the
// restaurant has come that far. A refused purchase changes nothing and says nothing.
#include <string>

#include "engine/Audio.h"
#include "engine/Component.h"

class KUpgradeMaker : public engine::Behaviour<KUpgradeMaker> {
public:
    static constexpr std::string_view kTypeName = "KUpgradeMaker";

    engine::Ref<engine::AudioSource> upgradeSound;
    // Refreshed from the store every frame.
    int level = 0;
    std::string type;
    int totalMoney = 0;
    int totalDiamonds = 0;
    int tips = 0;
    float CusTime = 0.0f;
    float LevTime = 0.0f;

    void onCreate() override;
    void update() override;
    // Click handler of the buy button: buys one level of the selected upgrade.
    void KitchedUpgradeButton();

    void describe(engine::FieldVisitor& v) override;

private:
    void refresh();
    bool refreshed_ = false;
};
