#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level-up panel: the diamond gift of the player level-up. Refreshed every frame.
class DiamondsLvlUp : public engine::Behaviour<DiamondsLvlUp> {
public:
    static constexpr std::string_view kTypeName = "DiamondsLvlUp";

    int Diamonds = 0;
    engine::Ref<engine::Text> DiamondsText;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("Diamonds", Diamonds);
        v.field("DiamondsText", DiamondsText);
    }

private:
    bool fresh_ = true;
};
