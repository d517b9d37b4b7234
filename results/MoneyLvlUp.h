#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level-up panel: the gold gift of the player level-up. Refreshed every frame.
class MoneyLvlUp : public engine::Behaviour<MoneyLvlUp> {
public:
    static constexpr std::string_view kTypeName = "MoneyLvlUp";

    int Coins = 0;
    engine::Ref<engine::Text> MoneyText;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("Coins", Coins);
        v.field("MoneyText", MoneyText);
    }

private:
    bool fresh_ = true;
};
