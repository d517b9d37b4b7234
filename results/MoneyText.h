#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level HUD: the gold picked up in this level. Refreshed every frame.
class MoneyText : public engine::Behaviour<MoneyText> {
public:
    static constexpr std::string_view kTypeName = "MoneyText";

    float TotalMoneyCollected = 0.0f;
    engine::Ref<engine::Text> Numbers;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("TotalMoneyCollected", TotalMoneyCollected);
        v.field("Numbers", Numbers);
    }

private:
    bool fresh_ = true;
};
