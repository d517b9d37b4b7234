#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level HUD: the experience collected and the experience the next player level needs, as
// "12.5/100". Refreshed every frame.
class ExpText : public engine::Behaviour<ExpText> {
public:
    static constexpr std::string_view kTypeName = "ExpText";

    float TotalExpCollected = 0.0f;
    float NextLevelAt = 0.0f;
    engine::Ref<engine::Text> Exp;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("TotalExpCollected", TotalExpCollected);
        v.field("NextLevelAt", NextLevelAt);
        v.field("Exp", Exp);
    }

private:
    bool fresh_ = true;
};
