#pragma once
#include "engine/Component.h"
#include "engine/Ui.h"

// Level HUD: the player level. A new player's 0 is shown, and saved, as level 1.
class EXPLevelsText : public engine::Behaviour<EXPLevelsText> {
public:
    static constexpr std::string_view kTypeName = "EXPLevelsText";

    float TotalExpLvl = 0.0f;
    engine::Ref<engine::Text> ExpLvl;

    void onCreate() override;
    void update() override;
    void describe(engine::FieldVisitor& v) override {
        v.field("TotalExpLvl", TotalExpLvl);
        v.field("ExpLvl", ExpLvl);
    }

private:
    bool fresh_ = true;
};
